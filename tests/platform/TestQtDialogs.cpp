#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using Icon = MessageBoxes::Icon;
using Answer = MessageBoxes::Answer;

namespace {

// Acts on the modal dialog as soon as the event loop shows it.
void whenShown(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        act(modal);
    });
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionBox_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("qtIcon");
        QTest::addColumn<int>("qtDefault");
        QTest::newRow("empty caption shows the product name")
            << "" << int(Icon::Question) << int(Answer::Yes) << "Tocsin" << int(QMessageBox::Question)
            << int(QMessageBox::Yes);
        QTest::newRow("No as default for a destructive question")
            << "Delete" << int(Icon::Warning) << int(Answer::No) << "Delete" << int(QMessageBox::Warning)
            << int(QMessageBox::No);
        QTest::newRow("no icon") << "Note" << int(Icon::None) << int(Answer::Yes) << "Note"
                                 << int(QMessageBox::NoIcon) << int(QMessageBox::Yes);
        QTest::newRow("critical") << "Error" << int(Icon::Critical) << int(Answer::No) << "Error"
                                  << int(QMessageBox::Critical) << int(QMessageBox::No);
    }
    void questionBox()
    {
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(int, defaultAnswer);
        QFETCH(QString, title);
        QFETCH(int, qtIcon);
        QFETCH(int, qtDefault);
        const auto box =
            QtMessageBoxes::question(nullptr, caption, "<b>Delete?</b>", Icon(icon), Answer(defaultAnswer));
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), QString("<b>Delete?</b>"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(int(box->icon()), qtIcon);
        QCOMPARE(int(box->standardButtons()), int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::StandardButton(qtDefault)));
    }

    void messageBoxHasOkOnly_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty caption") << ""
                                       << "Tocsin";
        QTest::newRow("own caption") << "Backup"
                                     << "Backup";
    }
    void messageBoxHasOkOnly()
    {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        const auto box =
            QtMessageBoxes::message(nullptr, caption, "The shutdown time has been set.", Icon::Information);
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(int(box->standardButtons()), int(QMessageBox::Ok));
        QCOMPARE(int(box->icon()), int(QMessageBox::Information));
    }

    void askAnswersWhatWasPressed_data()
    {
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter takes default Yes")
            << int(Answer::Yes) << int(Qt::Key_Return) << int(Answer::Yes);
        QTest::newRow("Enter takes default No") << int(Answer::No) << int(Qt::Key_Return) << int(Answer::No);
        QTest::newRow("Escape is No") << int(Answer::Yes) << int(Qt::Key_Escape) << int(Answer::No);
    }
    void askAnswersWhatWasPressed()
    {
        QFETCH(int, defaultAnswer);
        QFETCH(int, key);
        QFETCH(int, expected);
        whenShown([key](QWidget* box) { QTest::keyClick(box, Qt::Key(key)); });
        QtMessageBoxes boxes;
        QCOMPARE(int(boxes.ask(nullptr, "", "Quit?", Icon::Question, Answer(defaultAnswer))), expected);
    }

    void openFilesDialogIsMultiSelectWithFiltersInOrder()
    {
        const QStringList filters{"Audio files (*.mp3 *.wav)", "All files (*.*)"};
        const auto dialog = QtFilePickers::openFilesDialog(nullptr, "Open", filters);
        QCOMPARE(dialog->windowTitle(), QString("Open"));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), filters);
    }

    void openFilesReturnsEverySelectedFileOrNothing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two files picked") << true << QStringList{"a.mp3", "b b.wav"};
        QTest::newRow("cancelled") << false << QStringList{};
    }
    void openFilesReturnsEverySelectedFileOrNothing()
    {
        QFETCH(bool, accept);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString name : {"a.mp3", "b b.wav"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        whenShown([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            QVERIFY(dialog);
            dialog->setDirectory(dir.path());
            dialog->selectFile("\"a.mp3\" \"b b.wav\"");
            if (accept)
                QMetaObject::invokeMethod(dialog, "accept");
            else
                dialog->reject();
        });
        QtFilePickers pickers;
        QStringList picked = pickers.openFiles(nullptr, "Open", {"Audio files (*.mp3 *.wav)"});
        for (QString& path : picked)
            path = QFileInfo(path).fileName();
        picked.sort();
        QCOMPARE(picked, expected);
    }

    // The chooser opens at the start folder, then where the last choice was; a typed new name
    // is made when the choice allows it (a backup to a new folder), else left to Qt's refusal.
    void folderChooserStartsWhereItShouldAndMakesANewFolder()
    {
        QTemporaryDir dir;
        QtFilePickers pickers;
        QString openedAt;
        const auto typeAndChoose = [&openedAt](const QString& name) {
            whenShown([&openedAt, name](QWidget* widget) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                QVERIFY(dialog);
                openedAt = dialog->directory().absolutePath();
                auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(field);
                QTest::keyClicks(field, name);
                QTest::keyClick(field, Qt::Key_Return);
            });
        };
        typeAndChoose(QStringLiteral("stick backup"));
        const QString made = pickers.existingDirectory(nullptr, {"Backup", dir.path(), true});
        QCOMPARE(openedAt, dir.path());
        QCOMPARE(made, dir.filePath(QStringLiteral("stick backup")));
        QVERIFY(QFileInfo(made).isDir());

        QVERIFY(QDir(made).mkdir(QStringLiteral("older")));
        typeAndChoose(QStringLiteral("older"));
        QCOMPARE(pickers.existingDirectory(nullptr, {"Import", QDir::homePath(), false}),
                 made + QStringLiteral("/older"));
        QCOMPARE(openedAt, made);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "TestQtDialogs.moc"
