#include "view/FormAccessibility.h"

#include "view/FormLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <cstring>

namespace {

// The label that stands beside or above a field, by its caption in the layout table.
struct Buddy {
    FormId field;
    const char* label;
};

constexpr Buddy kBuddies[] = {
    {FormId::HolidayList, "Within a Year"},          {FormId::HolidayDate, "calendar"},
    {FormId::CurrentTask, "Current playback task:"}, {FormId::Playlist, "Playlist content"},
    {FormId::VolumeSlider, "System Volume"},
};

// Fields no label names.
struct Spoken {
    FormId field;
    const char* name;
};

constexpr Spoken kSpoken[] = {
    {FormId::TaskList, QT_TRANSLATE_NOOP("FormLayout", "Playback tasks")},
    {FormId::ShutdownTime, QT_TRANSLATE_NOOP("FormLayout", "Shutdown time")},
};

QWidget* Field(QWidget& form, FormId id)
{
    return form.findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

} // namespace

void NameFormControls(QWidget& form)
{
    for (const FormControl& c : FormControls()) {
        if (c.kind != ControlKind::Label || c.id != FormId::Label)
            continue;
        for (const Buddy& b : kBuddies) {
            if (std::strcmp(c.text, b.label) != 0)
                continue;
            const QString caption = CaptionOf(c);
            QWidget* field = Field(form, b.field);
            for (QLabel* label : form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                if (label->text() == caption)
                    label->setBuddy(field);
            // Item views read only a name of their own, not their label's.
            if (field)
                field->setAccessibleName(caption);
        }
    }
    for (const Spoken& s : kSpoken)
        if (QWidget* field = Field(form, s.field))
            field->setAccessibleName(QCoreApplication::translate("FormLayout", s.name));
}
