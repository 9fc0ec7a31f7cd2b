// The power of an EXP channel is one fact: what the channel view sets is what the report prints,
// what the comparison names and what the channel record holds in all three of its power positions.
#include "EditViewFixture.h"

#include "ImageComparison.h"
#include "ImageMap.h"
#include "NavItems.h"
#include "ProgramFixture.h"
#include "SettingsReport.h"

#include <memory>

class ExpChannelPowerTest : public QObject {
    Q_OBJECT

private slots:
    void theReportPrintsWhatTheViewSet()
    {
        ProgramFixture program;
        program.WriteFile(QStringLiteral("default62A.vlm"), DocumentFixture::ImageWithAllGroups());
        QVERIFY(program.StartWithNewDocument());
        const RadioImage before = program.model.EncodedImage();

        program.ClickItem(NavItem::FirstExpChannel);
        auto* power = qobject_cast<QComboBox*>(program.frame->View(ViewKind::ChannelIndividual)->EditableControl(5674));
        QVERIFY(power);
        power->setFocus();
        ChooseByKeys(power, QStringLiteral("Low"));
        program.ClickItem(NavItem::General);

        QStringList expLines;
        for (const ReportPage& page : BuildSettingsReport(program.model, "radio.vlm")) {
            for (const std::string& line : page) {
                if (line.starts_with("001 "))
                    expLines << QString::fromStdString(line);
            }
        }
        QCOMPARE(expLines.size(), 1);
        QVERIFY2(expLines.first().contains(QStringLiteral(" Low ")), qPrintable(expLines.first()));

        // Byte 1 of the EXP record: the power in bits 2-3, its copies in bits 4-5 and 6-7.
        const RadioImage after = program.model.EncodedImage();
        QCOMPARE(after[ImageMap::kExpRecords + 1] & 0xFC, 0x54);

        HImageParams first(program.model.Settings());
        first.Decode(before);
        HImageParams second(program.model.Settings());
        second.Decode(after);
        QCOMPARE(CompareImages(first, second).Lines(), std::vector<std::string>{"EXP1 · TX Power: Normal → Low"});
    }
};

QTEST_MAIN(ExpChannelPowerTest)
#include "ExpChannelPowerTest.moc"
