// The product selection and password dialogs, and how the program's dialogs and message boxes fit
// their titles and texts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include "QtUiServices.h"
#include "WindowTitleWidth.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CProductSelectDlg.h"
#include "dialogs/FileDialog.h"

namespace {

// Runs the check on the modal window that opens next, then closes that window.
void OnNextModal(const std::function<void(QWidget&)>& check)
{
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(*modal);
        modal->close();
    });
}

// Answers the modal windows that open one after another, each with the next answer in turn.
class ModalAnswers {
public:
    explicit ModalAnswers(QList<std::function<void(QWidget&)>> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerNext(); });
        m_timer.start(20);
    }

    bool AllGiven() const { return m_answers.isEmpty(); }

private:
    void AnswerNext()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answered || m_answers.isEmpty())
            return;
        m_answered = modal;
        // Not from the polling timer's own call: an answer may open the next window, whose loop
        // the timer must still reach.
        QTimer::singleShot(0, modal, [modal, answer = m_answers.takeFirst()] { answer(*modal); });
    }

    QList<std::function<void(QWidget&)>> m_answers;
    QWidget* m_answered = nullptr;
    QTimer m_timer;
};

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The file dialog keeps its column widths among the user's settings: the test starts from
        // none, apart from the user's.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/QtProject.conf"));
    }

    void productSelectionCountsOnlyAfterOk()
    {
        CProductSelectDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Product Number Select"));
        dialog.SecondChoice()->setChecked(true);
        QTimer::singleShot(0, &dialog, &QDialog::reject);  // the close box
        dialog.exec();
        QCOMPARE(dialog.Selection(), 0);

        dialog.SecondChoice()->setChecked(true);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
        QCOMPARE(dialog.Selection(), 1);
    }

    void passwordIsTypedUnseen()
    {
        CPasswordDlg dialog;
        auto* edit = dialog.findChild<QLineEdit*>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QVERIFY(edit->text().isEmpty());
        QTest::keyClicks(edit, "kite-morrow");
        QCOMPARE(dialog.Password(), QStringLiteral("kite-morrow"));
    }

    // A window manager cuts a title that does not fit beside the title bar's buttons.
    void dialogsAreWideEnoughForTheirTitles()
    {
        CProductSelectDlg productSelect;
        CPasswordDlg password;
        for (QDialog* dialog : {static_cast<QDialog*>(&productSelect), static_cast<QDialog*>(&password)}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QVERIFY2(dialog->width() >= WindowTitleWidth(*dialog), qPrintable(dialog->windowTitle()));
        }
    }

    void messageBoxWithAShortTextKeepsItsTitleWhole()
    {
        QtUiServices ui;
        int width = 0;
        int titleWidth = 0;
        OnNextModal([&](QWidget& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Velmor"));
            width = box.width();
            titleWidth = WindowTitleWidth(box);
        });
        ui.ShowMessage(QStringLiteral("TimeOut!"), {MessageButtons::Ok, MessageIcon::Stop});
        QVERIFY(titleWidth > 0);
        QVERIFY2(width >= titleWidth, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleWidth)));
    }

    // The file dialogs take the title of the command that asks, not "Open" or "Save As" for all.
    void fileDialogsAreTitledByTheirCommand()
    {
        QtUiServices ui;
        QStringList titles;
        const auto lookAtTitle = [&titles](QWidget& dialog) { titles.append(dialog.windowTitle()); };
        OnNextModal(lookAtTitle);
        QVERIFY(ui.AskOpenFileName({QStringLiteral("Compare With"), QDir::tempPath(),
                                    QStringLiteral("Velmor Files(*.VLM *.vlm)"), QStringLiteral("VLM")})
                    .isEmpty());
        OnNextModal(lookAtTitle);
        QVERIFY(ui.AskSaveFileName({QStringLiteral("Export as PDF"), QDir::tempPath(),
                                    QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")})
                    .isEmpty());
        QCOMPARE(titles, (QStringList{"Compare With", "Export as PDF"}));
    }

    // A file without any write bit, such as a backup, is refused as read-only, also for root who
    // could write it anyway; the dialog then asks again.
    void theSaveDialogRefusesAReadOnlyFile()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("backup.vlm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QString refusal;
        ModalAnswers answers({
            [&path](QWidget& dialog) {
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            },
            [](QWidget& replaceQuestion) {
                static_cast<QMessageBox&>(replaceQuestion).button(QMessageBox::Yes)->click();
            },
            [&refusal](QWidget& box) {
                refusal = static_cast<QMessageBox&>(box).text();
                box.close();
            },
            [](QWidget& dialogAgain) { static_cast<QFileDialog&>(dialogAgain).reject(); },
        });

        QtUiServices ui;
        const QString chosen = ui.AskSaveFileName({QStringLiteral("Save As"), directory.path(),
                                                   QStringLiteral("Velmor Files(*.VLM *.vlm)"), QStringLiteral("VLM")});

        QVERIFY(answers.AllGiven());
        QCOMPARE(chosen, QString());
        QCOMPARE(refusal, path + QStringLiteral("\nThis file is read-only.\nChoose another file name."));
    }

    void fileDialogShowsNamesTypesSizesAndDatesWhole()
    {
        QTemporaryDir directory;
        QFile file(directory.filePath(QStringLiteral("2026-12-15_142233_SV62A_document-before-upload.vlm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(13312, '\0'));
        file.close();

        FileDialog dialog(nullptr, QStringLiteral("Open"), directory.path(),
                          QStringLiteral("Velmor Files(*.VLM *.vlm)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
        for (int column : {0, 1, 2, 3}) {
            const int contents = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column);
            QVERIFY2(view->header()->sectionSize(column) >= contents, qPrintable(QString::number(column)));
        }
        // Side by side, none of them behind the edge of the list.
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        QVERIFY(view->header()->length() <= view->viewport()->width());
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
