// What the window says when an install finds nothing to install or the disk
// fails half-way, for armor and weapons alike, on real folders.
#include "core/model.h"
#include "core/removal.h"
#include "core/testseam.h"
#include "testenv.h"
#include "tools/gamedata.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QDir>
#include <QTest>

namespace {

struct Window : WindowFixture
{
    template <typename Prepare>
    explicit Window(Prepare prepare)
        : WindowFixture(prepare)
    {
        answerer->clear(); // start-up messages are the folder check's business
    }
    QString nativePc() const { return env.game + QStringLiteral("/nativePC"); }

    // "Anja" (020/0000) onto the worn Alloy, all pieces.
    void transmogArmor()
    {
        QVERIFY(selectListItem(ui->listWidgetArmors, QStringLiteral("Anja")));
        ui->pushButtonApplyAllArmor->click();
        ui->radioButtonFemale->click();
        ui->commandLinkButtonTransmog->click();
    }
    // "Bow 01" onto "Bow 07".
    void transmogWeapon()
    {
        ui->comboBoxType->setCurrentIndex(1);
        ui->comboBoxWeaponType->setCurrentIndex(1);
        answerer->clear();
        ui->comboBoxSelectedWeapon->setCurrentIndex(ui->comboBoxSelectedWeapon->findText(QStringLiteral("Bow 01")));
        ui->comboBoxTargetedWeapon->setCurrentIndex(ui->comboBoxTargetedWeapon->findText(QStringLiteral("Bow 07")));
        ui->commandLinkButtonTransmogWeapon->click();
    }
};

} // namespace

class TestInstallMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { gw::testseam::disarm(); }
    void lookWithoutFiles_data();
    void lookWithoutFiles();
    void diskFailsDuringTheInstall_data();
    void diskFailsDuringTheInstall();
    void recordThatCannotBeSavedIsSaidOnce();
    void gameHoldsAFile_data();
    void gameHoldsAFile();
};

void TestInstallMessages::lookWithoutFiles_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor piece folders with empty subfolders") << false;
    QTest::newRow("weapon model folder with an empty mod folder") << true;
}

void TestInstallMessages::lookWithoutFiles()
{
    QFETCH(bool, weapon);
    Window t([&](TestEnv &env) {
        if (weapon) {
            QDir().mkpath(env.extracted + QStringLiteral("/wp/bow/bs_bow001/mod/empty"));
        } else {
            for (const char *piece : {"helm", "body", "arm", "wst", "leg"})
                QDir().mkpath(env.extracted + QStringLiteral("/pl/f_equip/pl020_0000/%1/mod").arg(QLatin1String(piece)));
        }
    });
    weapon ? t.transmogWeapon() : t.transmogArmor();
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("holds no files, so nothing was installed")), qPrintable(message));
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    QCOMPARE(entriesBelow(t.nativePc()), QStringList());
}

void TestInstallMessages::diskFailsDuringTheInstall_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor") << false;
    QTest::newRow("weapon") << true;
}

void TestInstallMessages::diskFailsDuringTheInstall()
{
    // The disk fills up at the second file: the message says which file and
    // why, not "Done", and nothing of the player's is lost.
    QFETCH(bool, weapon);
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 3;
        if (weapon) {
            gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                      QStringLiteral("bs_ya001"), sizes);
            writeFile(env.game + QStringLiteral("/nativePC/wp/bow/bow007/mod/bow007.mod3"), "the player's bow");
        } else {
            gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
            writeFile(env.game + QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3"),
                      "the player's helm");
        }
    });
    const QMap<QString, QString> before = treeSnapshot(t.nativePc());
    gw::testseam::armOn(gw::testseam::Op::Write, 1, QStringLiteral("No space left on device"));
    weapon ? t.transmogWeapon() : t.transmogArmor();
    gw::testseam::disarm();

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(message.contains(QStringLiteral("No space left on device")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(t.nativePc())) || message.contains(QStringLiteral("…")),
             qPrintable(message));
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));

    QVERIFY(gw::removeInstalled(t.nativePc(), weapon ? QStringLiteral("wp") : QStringLiteral("pl")).ok());
    QCOMPARE(treeSnapshot(t.nativePc()), before);
}

void TestInstallMessages::recordThatCannotBeSavedIsSaidOnce()
{
    // All five pieces go in as one change; when the record cannot be saved,
    // that stops them all, and the message says it once for the five.
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
    });
    gw::testseam::setFailRecordSave(true);
    t.transmogArmor();
    gw::testseam::setFailRecordSave(false);

    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    QCOMPARE(message.count(QStringLiteral("No space left on device")), 1);
    for (const gw::PieceInfo &info : gw::pieceTable())
        QVERIFY2(message.contains(gw::pieceLabel(info.piece)), qPrintable(message));
    QCOMPARE(entriesBelow(t.nativePc()), QStringList());
}

void TestInstallMessages::gameHoldsAFile_data()
{
    QTest::addColumn<bool>("weapon");
    QTest::newRow("armor") << false;
    QTest::newRow("weapon") << true;
}

void TestInstallMessages::gameHoldsAFile()
{
    // The running game holds the player's file the look replaces: the
    // message asks to close the game and try again, nothing of the player's
    // is lost, and the same install then goes through.
    QFETCH(bool, weapon);
    const QString held = weapon ? QStringLiteral("/nativePC/wp/bow/bow003/mod/bow003.mod3")
                                : QStringLiteral("/nativePC/pl/f_equip/pl004_0000/helm/mod/f_helm004_0000.mod3");
    Window t([&](TestEnv &env) {
        gendata::Sizes sizes;
        sizes.filesPerPiece = 2;
        if (weapon)
            gendata::writeWeaponModel(env.extracted, QStringLiteral("bow"), QStringLiteral("bs_bow001"),
                                      QStringLiteral("bs_ya001"), sizes);
        else
            gendata::writeArmorLook(env.extracted, QStringLiteral("f"), 20, 0, sizes);
        writeFile(env.game + held, "the player's file");
    });
    const QMap<QString, QString> before = treeSnapshot(t.nativePc());
    {
        FileHolder game(t.env.game + held);
        if (!game.held)
            QSKIP(qPrintable(game.why));
        weapon ? t.transmogWeapon() : t.transmogArmor();
    }
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY2(!message.startsWith(QStringLiteral("Done")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("close the game"), Qt::CaseInsensitive), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("try again")), qPrintable(message));
    QCOMPARE(readFile(t.env.game + held), QByteArray("the player's file"));

    t.answerer->clear();
    weapon ? t.transmogWeapon() : t.transmogArmor();
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().startsWith(QStringLiteral("Done")), qPrintable(t.answerer->messages.first()));
    QVERIFY(readFile(t.env.game + held) != QByteArray("the player's file"));
    QVERIFY(gw::removeInstalled(t.nativePc(), weapon ? QStringLiteral("wp") : QStringLiteral("pl")).ok());
    QCOMPARE(treeSnapshot(t.nativePc()), before);
}

QTEST_MAIN(TestInstallMessages)
#include "tst_installmessages.moc"
