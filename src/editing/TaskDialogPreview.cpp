// The "Preview" button of the add and modify dialogs.
#include "editing/TaskDialog.h"
#include "platform/MessageBoxes.h"
#include "schedule/Decisions.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

void TaskDialog::OfferPreview(SoundOutputs& outputs, EntryPreview::BellOn bellOn)
{
    m_entryPreview = std::make_unique<EntryPreview>(outputs, std::move(bellOn));
    connect(m_entryPreview.get(), &EntryPreview::Finished, this, &TaskDialog::OnPreviewFinished);
    m_preview->setEnabled(true);
}

void TaskDialog::done(int result)
{
    if (m_entryPreview)
        m_entryPreview->Stop();
    ShowPreviewStopped();
    QDialog::done(result);
}

void TaskDialog::OnPreview()
{
    if (!m_entryPreview)
        return;
    if (m_entryPreview->IsPlaying()) {
        m_entryPreview->Stop();
        ShowPreviewStopped();
        return;
    }
    const QList<QListWidgetItem*> selected = m_mediaList->selectedItems();
    const QListWidgetItem* entry = selected.isEmpty() ? m_mediaList->item(0) : selected.first();
    if (!entry) {
        Refuse(m_mediaList, tr("The playlist is empty. Add a media file or an address to preview it."));
        return;
    }
    const std::optional<int> volume = VolumeOf(m_volume->currentText());
    if (!volume) {
        Refuse(m_volume, tr("The volume must be a whole number from 0 to 65535."));
        return;
    }
    if (m_entryPreview->Play(entry->text(), ChosenOutput(), *volume) == EntryPreview::Start::BellPlaying) {
        m_messages.tell(this, QString(),
                        tr("A bell is playing on this output now. Preview again when it has ended, or "
                           "choose another output."),
                        MessageBoxes::Icon::Information);
        return;
    }
    m_preview->setText(tr("Stop preview"));
}

void TaskDialog::OnPreviewFinished(const QString& reason)
{
    ShowPreviewStopped();
    if (!reason.isEmpty())
        m_messages.tell(this, QString(), tr("The entry could not be played: %1").arg(reason),
                        MessageBoxes::Icon::Warning);
}

void TaskDialog::ShowPreviewStopped()
{
    m_preview->setText(tr("Preview"));
}
