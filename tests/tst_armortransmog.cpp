// The armor install through the window, the two removal buttons and the armor
// help, on real folders made with the synthetic game data.
#include "gamedata.h"
#include "mainwindow/mainwindow.h"
#include "testenv.h"
#include "transmog/installer.h"
#include "ui_mainwindow.h"
#include "widgets.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {
const QStringList pieceFolders{"helm", "arm", "leg", "wst", "body"};


struct Window
{
    TestEnv env;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> w;
    Ui::MainWindow *ui = nullptr;

    explicit Window(bool folders = true)
    {
        if (folders)
            env.setCompleteFolders();
        else
            env.setSetting(QStringLiteral("language"), QStringLiteral("en"));
    }
    void start()
    {
        answerer = std::make_unique<ModalAnswerer>();
        w = std::make_unique<MainWindow>();
        ui = w->form();
        answerer->clear(); // start-up messages are the folder check's business
    }
    void applyAll(const QString &set)
    {
        QVERIFY(selectListItem(ui->listWidgetArmors, set));
        ui->pushButtonApplyAllArmor->click();
    }
    QString native() const { return env.game + QStringLiteral("/nativePC"); }
};
} // namespace

class TestArmorTransmog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void genders_data();
    void genders();
    void modHeadLandsInHelm();
    void modNamedLikeHtmlShownLiterally();
    void secondInstallLeavesUnion();
    void workFolderGoneEvenIfItExisted();
    void missingLookReportedOthersInstalled();
    void nothingChosen();
    void noGameFolderWritesNothing();
    void noExtractedFolderNamesTheSetting();
    void removalSlotsKeepToTheirFolder_data();
    void removalSlotsKeepToTheirFolder();
    void removalRestoresPlayersFileAndCountsForeign();
    void howToUseText();
};

void TestArmorTransmog::genders_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QString>("sourceGender");
    QTest::addColumn<QString>("targetGender");
    QTest::addColumn<QString>("marker");
    QTest::newRow("female, no swap") << true << false << "f" << "f" << "f";
    QTest::newRow("female, swap") << true << true << "f" << "m" << "m";
    QTest::newRow("male, swap") << false << true << "m" << "f" << "f";
    QTest::newRow("male, no swap") << false << false << "m" << "m" << "m";
}

void TestArmorTransmog::genders()
{
    QFETCH(bool, female);
    QFETCH(bool, swap);
    QFETCH(QString, sourceGender);
    QFETCH(QString, targetGender);
    QFETCH(QString, marker);

    Window t;
    gendata::Sizes sizes;
    sizes.filesPerPiece = 2;
    // "Anja β" is 020/0010; only the chosen gender's data exists, so a wrong source folder shows.
    gendata::writeArmorLook(t.env.extracted, sourceGender, 20, 10, sizes);
    t.start();
    t.applyAll(QStringLiteral("Anja β"));
    (female ? t.ui->radioButtonFemale : t.ui->radioButtonMale)->click();
    t.ui->checkBoxSwapGender->setChecked(swap);
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages, QStringList{"Done"});

    QStringList expected;
    for (const QString &piece : pieceFolders) {
        const QString base = QStringLiteral("pl/%1_equip/pl004_0000/%2/").arg(targetGender, piece);
        const QString installedStem = marker + QLatin1Char('_') + piece + QStringLiteral("004");
        const QString sourceStem = sourceGender + QLatin1Char('_') + piece + QStringLiteral("020_0010");
        expected << base + QStringLiteral("mod/") + installedStem + QStringLiteral("_0000.mod3")
                 << base + QStringLiteral("mod/") + installedStem + QStringLiteral("_0000.mrl3")
                 << base + QStringLiteral("tex/") + sourceStem + QStringLiteral("_BML_HQ.tex")
                 << base + QStringLiteral("tex/") + sourceStem + QStringLiteral("_NM_HQ.tex")
                 << base + QStringLiteral("sound/") + installedStem + QStringLiteral(".epvsp")
                 << base + QStringLiteral("sound/") + installedStem + QStringLiteral("_0010_se.nsnd") // variant kept
                 << base + QStringLiteral("epv/") + sourceStem + QStringLiteral(".epv3")
                 << base + QStringLiteral("epv/") + sourceStem + QStringLiteral("_trail.efx");
    }
    expected.sort();
    QStringList installed = filesBelow(t.native()).keys();
    installed = installed.filter(QRegularExpression(QStringLiteral("^pl/")));
    QCOMPARE(installed, expected);
    const QString source = t.env.extracted
        + QStringLiteral("/pl/%1_equip/pl020_0010/helm/mod/%1_helm020_0010.mod3").arg(sourceGender);
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/%1_equip/pl004_0000/helm/mod/%2_helm004_0000.mod3")
                                       .arg(targetGender, marker)),
             readFile(source));
    QVERIFY(!QFileInfo::exists(t.env.app + QStringLiteral("/workdir")));
}

void TestArmorTransmog::modHeadLandsInHelm()
{
    Window t;
    const QString mod = t.env.app + QStringLiteral("/mods/Night Veil");
    QVERIFY(writeFile(mod + QStringLiteral("/head/mod/f_helm123_0456.mod3"), "veil head"));
    QVERIFY(writeFile(mod + QStringLiteral("/body/mod/f_body123_0456.mod3"), "veil body"));
    t.start();
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Night Veil")));
    t.ui->pushButtonApplyHead->click();
    t.ui->pushButtonApplyBody->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages, QStringList{"Done"});
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3")),
             QByteArray("veil head"));
    QCOMPARE(readFile(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/body/mod/f_body004_0000.mod3")),
             QByteArray("veil body"));
    QVERIFY(!QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/head")));
}

void TestArmorTransmog::modNamedLikeHtmlShownLiterally()
{
    Window t;
    // Rich text to Qt: shown as markup if the text format were left automatic.
    const QString folderName = QStringLiteral("<h1>Big <i>mod");
    QVERIFY(Qt::mightBeRichText(folderName));
    const QString mod = t.env.app + QStringLiteral("/mods/") + folderName;
    QVERIFY(writeFile(mod + QStringLiteral("/body/mod/f_body123_0456.mod3"), "big body"));
    t.start();
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), QStringList{folderName});
    QVERIFY(selectListItem(t.ui->listWidgetArmors, folderName));
    t.ui->pushButtonApplyBody->click();
    // The mod's body folder goes away before the install: the message names the mod as it is on disk.
    QVERIFY(QDir(mod + QStringLiteral("/body")).removeRecursively());
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().contains(QStringLiteral("the mod \"") + folderName + QStringLiteral("\" has no \"body\" folder")),
             qPrintable(t.answerer->messages.first()));
    QCOMPARE(t.answerer->formats, QList<Qt::TextFormat>{Qt::PlainText});
}

void TestArmorTransmog::secondInstallLeavesUnion()
{
    Window t;
    const QString look = t.env.extracted + QStringLiteral("/pl/f_equip/");
    QVERIFY(writeFile(look + QStringLiteral("pl012_0000/helm/mod/f_helm012_0000.mod3"), "barroth"));
    QVERIFY(writeFile(look + QStringLiteral("pl012_0000/helm/mod/f_helm012_0000.ctc"), "barroth only"));
    QVERIFY(writeFile(look + QStringLiteral("pl033_0000/helm/mod/f_helm033_0000.mod3"), "rathalos"));
    QVERIFY(writeFile(look + QStringLiteral("pl033_0000/helm/mod/f_helm033_0000_NM.tex"), "rathalos only"));
    t.start();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages, (QStringList{"Done", "Done"}));
    const QString helm = t.native() + QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/");
    QCOMPARE(filesBelow(helm).keys(), (QStringList{"f_helm004_0000.ctc", "f_helm004_0000.mod3", "f_helm004_0000_NM.tex"}));
    QCOMPARE(readFile(helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("rathalos"));
    QCOMPARE(readFile(helm + QStringLiteral("f_helm004_0000.ctc")), QByteArray("barroth only"));
}

void TestArmorTransmog::workFolderGoneEvenIfItExisted()
{
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    QVERIFY(writeFile(t.env.app + QStringLiteral("/workdir/helm/mod/stale_999_9999.mod3"), "left over"));
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages, QStringList{"Done"});
    QVERIFY(!QFileInfo::exists(t.env.app + QStringLiteral("/workdir")));
    // The stale staged file was not installed.
    QVERIFY(filesBelow(t.native()).keys().filter(QStringLiteral("stale")).isEmpty());
}

void TestArmorTransmog::missingLookReportedOthersInstalled()
{
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    QVERIFY(QDir(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/arm")).removeRecursively());
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("Not every piece could be transmogged:")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("Arms: the look is missing from the extracted data")));
    QVERIFY(message.contains(QDir::toNativeSeparators(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/arm/"))));
    QVERIFY(message.contains(QStringLiteral("The other chosen pieces were installed.")));
    QVERIFY(!message.contains(QStringLiteral("Done")));
    for (const char *piece : {"helm", "leg", "wst", "body"})
        QVERIFY2(QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/") + QLatin1String(piece)), piece);
    QVERIFY(!QFileInfo::exists(t.native() + QStringLiteral("/pl/f_equip/pl004_0000/arm")));
}

void TestArmorTransmog::nothingChosen()
{
    Window t;
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 0, 0);
    t.start();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY(t.answerer->messages.first().startsWith(QStringLiteral("No look is chosen yet")));
    QVERIFY(!QFileInfo::exists(t.native()));
    QVERIFY(!QFileInfo::exists(t.env.app + QStringLiteral("/workdir")));
}

void TestArmorTransmog::noGameFolderWritesNothing()
{
    Window t(false);
    t.env.setSetting(QStringLiteral("ExtractedFolder"), t.env.extracted);
    gendata::writeArmorLook(t.env.extracted, QStringLiteral("f"), 12, 0);
    t.start();
    const QStringList extractedBefore = filesBelow(t.env.extracted).keys();
    const QStringList rootBefore = filesBelow(t.env.root).keys();
    t.applyAll(QStringLiteral("Barroth"));
    t.answerer->folderAnswers << QString(); // the player cancels the picker
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(t.ui->commandLinkButtonTransmog),
                                    static_cast<QAbstractButton *>(t.ui->commandLinkButtonDeleteAll)}) {
        t.answerer->clear();
        t.answerer->folderAnswers << QString();
        button->click();
        QCOMPARE(t.answerer->messages.size(), 1);
        QVERIFY(t.answerer->messages.first().startsWith(QStringLiteral("The game folder is not set")));
        QCOMPARE(t.answerer->dialogs, QStringList{"Select MHW Folder"});
    }
    QCOMPARE(filesBelow(t.env.root).keys(), rootBefore);
    QCOMPARE(filesBelow(t.env.extracted).keys(), extractedBefore);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/nativePC")));
    QVERIFY(!QFileInfo::exists(t.env.app + QStringLiteral("/workdir")));
}

void TestArmorTransmog::noExtractedFolderNamesTheSetting()
{
    Window t(false);
    t.env.setSetting(QStringLiteral("MHWFolder"), t.env.game);
    t.start();
    t.applyAll(QStringLiteral("Barroth"));
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY(t.answerer->messages.first().contains(QStringLiteral("extracted chunk folder is not set")));
    QCOMPARE(filesBelow(t.env.game).keys(), QStringList());
    QVERIFY(!QFileInfo::exists(t.env.app + QStringLiteral("/workdir")));
}

void TestArmorTransmog::removalSlotsKeepToTheirFolder_data()
{
    QTest::addColumn<bool>("armor");
    QTest::newRow("Delete All Applied Transmog (armor)") << true;
    QTest::newRow("Delete All Applied Transmog (weapons)") << false;
}

void TestArmorTransmog::removalSlotsKeepToTheirFolder()
{
    QFETCH(bool, armor);
    Window t;
    // One install under pl and one under wp, both recorded.
    QVERIFY(writeFile(t.env.root + QStringLiteral("/stage/pl/x/mod/f_x.mod3"), "armor"));
    QVERIFY(writeFile(t.env.root + QStringLiteral("/stage/wp/y/mod/y.mod3"), "weapon"));
    QVERIFY(gw::installStagedFolder(t.env.root + QStringLiteral("/stage/pl"), t.native(), QStringLiteral("pl/f_equip/pl004_0000/helm")).ok());
    QVERIFY(gw::installStagedFolder(t.env.root + QStringLiteral("/stage/wp"), t.native(), QStringLiteral("wp/bow/bow003")).ok());
    t.start();
    (armor ? t.ui->commandLinkButtonDeleteAll : t.ui->commandLinkButtonDeleteAppliedW)->click();
    QCOMPARE(t.answerer->messages, QStringList{"Done"});
    const QString removed = armor ? QStringLiteral("/pl") : QStringLiteral("/wp");
    const QString kept = armor ? QStringLiteral("/wp/bow/bow003/y/mod/y.mod3")
                               : QStringLiteral("/pl/f_equip/pl004_0000/helm/x/mod/f_x.mod3");
    QVERIFY(!QFileInfo::exists(t.native() + removed));
    QVERIFY(QFileInfo::exists(t.native() + kept));
    // Pressing it again is harmless.
    (armor ? t.ui->commandLinkButtonDeleteAll : t.ui->commandLinkButtonDeleteAppliedW)->click();
    QCOMPARE(t.answerer->messages, (QStringList{"Done", "Done"}));
    QVERIFY(QFileInfo::exists(t.native() + kept));
}

void TestArmorTransmog::removalRestoresPlayersFileAndCountsForeign()
{
    Window t;
    const QString helm = QStringLiteral("/pl/f_equip/pl004_0000/helm/mod/");
    QVERIFY(writeFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3"), "player's own mod"));
    QVERIFY(writeFile(t.native() + helm + QStringLiteral("notes.txt"), "player's notes"));
    QVERIFY(writeFile(t.env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm/mod/f_helm012_0000.mod3"), "barroth"));
    t.start();
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    t.ui->pushButtonApplyHead->click();
    t.ui->commandLinkButtonTransmog->click();
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("barroth"));
    t.ui->commandLinkButtonDeleteAll->click();
    QCOMPARE(t.answerer->messages,
             (QStringList{"Done", "Done\n\n2 file(s) under nativePC/pl were not installed by Garbwright and were "
                                  "left in place."}));
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("f_helm004_0000.mod3")), QByteArray("player's own mod"));
    QCOMPARE(readFile(t.native() + helm + QStringLiteral("notes.txt")), QByteArray("player's notes"));
}

void TestArmorTransmog::howToUseText()
{
    Window t;
    t.env.setSetting(QLatin1String(gw::linkkeys::armorTutorial), QStringLiteral("https://example.org/one"));
    t.env.setSetting(QLatin1String(gw::linkkeys::armorTutorialNoLayered), QStringLiteral("https://example.org/two"));
    t.start();
    t.ui->pushButtonHTU->click();
    const QString p = QStringLiteral("</span></p><p><span style=\" font-size:9pt;\">");
    const QString style = QStringLiteral("\"><span style=\" text-decoration: underline; color:#0000ff;\">");
    const QString expected =
        QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">1)")
        + "First things first you need to select the target armor eather by chosing a full set on target box or "
          "each piece of armor you want the skin to be replace on the right side"
        + QStringLiteral(".</span></p><p><span style=\" font-size:9pt;\">")
        + "I recommend using setting target to Samurai Layered Armor it make life easier if you have it." + p
        + "If you don't have it then you need to select all what you are wearing on the right side(Transmog "
          "Preview)."
        + p
        + "If you want to replace the skin of an Alpha or Beta armor part and it doesn't have the Alpha or Beta "
          "version on the targeted list, just use the normal low rank version for exemple: "
        + p
        + "My character wear Odogaron Alpha helmet I want to replace it with Nergigante Beta helmet skin, in "
          "targeted armor select Odogaron, the skin will be applied to both Odogaron Low Rank and Odogaron Alpha "
          "armor."
        + p
        + "The same apply for the armors that doesn't have Alpha and Beta for exemple replacing Jagras skin will "
          "replace all the Low rank and High rank Jagras armors."
        + p + "2)Chose the armor on left and pick any piece you want you can combine different armors parts." + p
        + "3)Once you have all the parts you want on the transmog preview hit Transmog and you done!" + p
        + "To see the change you need to unequipe and equipe the targeted armor."
        + QStringLiteral("</span></p><p><a href=\"https://example.org/one") + style
        + "Tutorial using the samurai layered armor" + QStringLiteral("</span></a></p><p><a href=\"https://example.org/two")
        + style + "Tutorial without using samurai layered armor set"
        + QStringLiteral("</span></a></p></body></html><p>")
        + "If you tick the gender swap checkbox the transmog will apply to the opposite gender." + QStringLiteral("</p>");
    QCOMPARE(t.answerer->messages, QStringList{expected});

    // Without configured addresses the link texts stay, without links.
    t.env.removeSetting(QLatin1String(gw::linkkeys::armorTutorial));
    t.answerer->clear();
    t.ui->pushButtonHTU->click();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY(!t.answerer->messages.first().contains(QStringLiteral("<a href=\"\"")));
    QVERIFY(t.answerer->messages.first().contains(QStringLiteral("Tutorial using the samurai layered armor")));
    QVERIFY(t.answerer->messages.first().contains(QStringLiteral("<a href=\"https://example.org/two\"")));
}

QTEST_MAIN(TestArmorTransmog)
#include "tst_armortransmog.moc"
