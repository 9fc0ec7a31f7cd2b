// The product selection and password dialogs.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "dialogs/CPasswordDlg.h"
#include "dialogs/CProductSelectDlg.h"

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
