// The armor list, the worn-armor boxes, the previews and the pending choice,
// driven through the widgets as a player would.
#include "armor/armorset.h"
#include "mainwindow/mainwindow.h"
#include "testenv.h"
#include "windowfixture.h"
#include "ui_mainwindow.h"
#include "widgets.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {
struct Window : WindowFixture
{
    using WindowFixture::WindowFixture;

    QStringList targets() const
    {
        return {w->targetHeadId + w->targetHeadVariant, w->targetBodyId + w->targetBodyVariant,
                w->targetArmId + w->targetArmVariant, w->targetWstId + w->targetWstVariant,
                w->targetLegId + w->targetLegVariant};
    }
    QList<int> wanted() const
    {
        return {w->wantedHeadId,   w->wantedHeadVariant, w->wantedBodyId, w->wantedBodyVariant,
                w->wantedArmId,    w->wantedArmVariant,  w->wantedWstId,  w->wantedWstVariant,
                w->wantedLegId,    w->wantedLegVariant};
    }
    void chooseSet(const QString &name) { ui->comboBoxTargetedArmor->setCurrentIndex(ui->comboBoxTargetedArmor->findText(name)); }
};

const QColor red(200, 0, 0), green(0, 160, 0), blue(0, 0, 200), yellow(200, 200, 0), cyan(0, 200, 200),
    magenta(200, 0, 200), grey(90, 90, 90), orange(230, 120, 0);

void writeAlloyImages(TestEnv &env)
{
    const QString a = env.app + QStringLiteral("/armors/");
    writeImage(a + "Alloy.png", 120, 80, red);
    writeImage(a + "Alloy_Helm_female.png", 300, 150, green); // scaled down to fit 144 x 144
    writeImage(a + "Alloy_Mail_female.png", 60, 60, blue);
    writeImage(a + "Alloy_Vambraces_female.png", 60, 60, yellow);
    writeImage(a + "Alloy_Coil_female.png", 60, 60, cyan);
    writeImage(a + "Alloy_Greaves_female.png", 60, 60, magenta);
    writeImage(a + QStringLiteral("Barnos_α.png"), 50, 50, grey);
    writeImage(a + QStringLiteral("Barnos_Jacket_α_female.png"), 50, 50, orange);
    for (const char *piece : {"Helm", "Mail", "Vambraces", "Coil", "Greaves"})
        writeImage(a + QStringLiteral("Rathalos_%1_female.png").arg(QLatin1String(piece)), 200, 100, blue);
}

void writeHeadLegMod(TestEnv &env, const QString &name)
{
    const QString m = env.app + QStringLiteral("/mods/") + name;
    QDir().mkpath(m + "/head/mod");
    QDir().mkpath(m + "/leg/mod");
    writeImage(m + "/head.png", 40, 40, green);
}
} // namespace

class TestArmorView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startState();
    void nonPlayableList();
    void fullSetThenSinglePiece();
    void customAloneChangesNothing();
    void setWithMissingPieces();
    void modWinsHeadMatch();
    void modsMessageOncePerRefill();
    void modNamesShownLiterally();
    void alloyPreview();
    void barnosPreview();
    void modPreviewAndApplyThenBuiltin();
    void applyAllThenClear();
    void genderButtonsChangeNoPreview();
    void noCurrentItemDoesNothing();
};

void TestArmorView::startState()
{
    Window t;
    QCOMPARE(t.answerer->messages, QStringList());
    const QStringList list = itemTexts(t.ui->listWidgetArmors);
    QCOMPARE(list.size(), 86);
    QStringList sorted = list;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(list, sorted);
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Alloy"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    QCOMPARE(t.ui->comboBoxTargetedArmor->itemText(89), QStringLiteral("Custom"));
    for (QComboBox *box : {t.ui->comboBoxTHead, t.ui->comboBoxTBody, t.ui->comboBoxTArm, t.ui->comboBoxTWst,
                           t.ui->comboBoxTLeg})
        QCOMPARE(box->count(), 89);
    QCOMPARE(t.targets(), (QStringList{"0040000", "0040000", "0040000", "0040000", "0040000"}));
}

void TestArmorView::nonPlayableList()
{
    Window t;
    t.ui->comboBoxArmorType->setCurrentIndex(1);
    QCOMPARE(itemTexts(t.ui->listWidgetArmors),
             (QStringList{QStringLiteral("Samurai Leyered Armor"), QStringLiteral("Underwear α"),
                          QStringLiteral("Underwear β")}));
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    QCOMPARE(t.ui->comboBoxTHead->count(), 89);
    QCOMPARE(t.targets(), (QStringList{"0040000", "0040000", "0040000", "0040000", "0040000"}));
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestArmorView::fullSetThenSinglePiece()
{
    Window t;
    t.chooseSet(QStringLiteral("Rathalos"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Rathalos"));
    QCOMPARE(t.ui->comboBoxTHead->currentText(), QStringLiteral("Rathalos Helm"));
    QCOMPARE(t.ui->comboBoxTBody->currentText(), QStringLiteral("Rathalos Mail"));
    QCOMPARE(t.ui->comboBoxTArm->currentText(), QStringLiteral("Rathalos Vambraces"));
    QCOMPARE(t.ui->comboBoxTWst->currentText(), QStringLiteral("Rathalos Coil"));
    QCOMPARE(t.ui->comboBoxTLeg->currentText(), QStringLiteral("Rathalos Greaves"));
    QCOMPARE(t.targets(), (QStringList{"0330000", "0330000", "0330000", "0330000", "0330000"}));

    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Kirin Horn")));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Custom"));
    QCOMPARE(t.targets(), (QStringList{"0350000", "0330000", "0330000", "0330000", "0330000"}));
}

void TestArmorView::customAloneChangesNothing()
{
    Window t;
    t.chooseSet(QStringLiteral("Rathalos"));
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Kirin Horn")));
    t.chooseSet(QStringLiteral("Alloy"));
    const QStringList before = t.targets();
    const QString head = t.ui->comboBoxTHead->currentText();
    t.chooseSet(QStringLiteral("Custom"));
    QCOMPARE(t.targets(), before);
    QCOMPARE(t.ui->comboBoxTHead->currentText(), head);
}

void TestArmorView::setWithMissingPieces()
{
    Window t;
    t.chooseSet(QStringLiteral("Barnos α"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Barnos α"));
    QCOMPARE(t.ui->comboBoxTHead->currentText(), QString());
    QCOMPARE(t.ui->comboBoxTHead->itemData(t.ui->comboBoxTHead->currentIndex(), Qt::SizeHintRole).toSize(),
             QSize(0, 0));
    QCOMPARE(t.targets(), (QStringList{"5010000", "0160000", "0640000", "0640000", "0640000"}));
}

void TestArmorView::modWinsHeadMatch()
{
    Window t([](TestEnv &env) { QDir().mkpath(env.app + QStringLiteral("/mods/Wiggler/head")); });
    t.chooseSet(QStringLiteral("Wiggler"));
    QCOMPARE(t.ui->comboBoxTHead->currentText(), QStringLiteral("Wiggler Head"));
    QCOMPARE(t.w->targetHeadId, QStringLiteral("00-1"));
    QCOMPARE(t.w->targetHeadVariant, QStringLiteral("0000"));
    // The mod is listed under Mods, not in the worn-armor boxes.
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), QStringList{"Wiggler"});
}

void TestArmorView::modsMessageOncePerRefill()
{
    Window t;
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY(message.startsWith(QStringLiteral("<html>")));
    QVERIFY(message.contains(QStringLiteral("Looks like your mods list is empty.")));
    QVERIFY(message.contains(QStringLiteral("This Video")));
    QVERIFY2(!message.contains(QStringLiteral("<a ")), "no address configured: no link");
    QCOMPARE(t.ui->comboBoxTargetedArmor->itemText(t.ui->comboBoxTargetedArmor->count() - 1),
             QStringLiteral("Custom"));
    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QCOMPARE(t.answerer->messages.size(), 1);
    t.env.setSetting(QLatin1String(gw::linkkeys::modsTutorial), QStringLiteral("https://example.org/mods?a=1&b=2"));
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(t.answerer->messages.size(), 2);
    QVERIFY(t.answerer->messages.at(1).contains(QStringLiteral("<a href=\"https://example.org/mods?a=1&amp;b=2\">")));
}

void TestArmorView::modNamesShownLiterally()
{
    const QStringList names{QStringLiteral("<b>Bold<i>"), QStringLiteral("Ωμέγα's & Co"), QStringLiteral("a  b")};
    Window t([&](TestEnv &env) {
        for (const QString &n : names)
            QDir().mkpath(env.app + QStringLiteral("/mods/") + n + QStringLiteral("/body"));
    });
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QStringList expected = names;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), expected);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("<b>Bold<i>")));
    QVERIFY(t.ui->pushButtonApplyBody->isEnabled());
    QVERIFY(!t.ui->pushButtonApplyHead->isEnabled());
    t.ui->pushButtonApplyBody->click();
    QCOMPARE(t.w->wantedBodyMod, QStringLiteral("<b>Bold<i>"));
    QCOMPARE(t.w->wantedBodyId, -1);
}

void TestArmorView::alloyPreview()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    const QPixmap full = shownPixmap(t.ui->labelFullArmorPreview);
    QCOMPARE(full.size(), QSize(120, 80));
    QCOMPARE(shownColor(t.ui->labelFullArmorPreview), red);
    QCOMPARE(shownPixmap(t.ui->labelAddHead).size(), QSize(144, 72));
    QCOMPARE(shownColor(t.ui->labelAddHead), green);
    QCOMPARE(shownColor(t.ui->labelAddBody), blue);
    QCOMPARE(shownColor(t.ui->labelAddArm), yellow);
    QCOMPARE(shownColor(t.ui->labelAddWst), cyan);
    QCOMPARE(shownColor(t.ui->labelAddLeg), magenta);
    for (QPushButton *b : {t.ui->pushButtonApplyAllArmor, t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody,
                           t.ui->pushButtonApplyArm, t.ui->pushButtonApplyWst, t.ui->pushButtonApplyLeg})
        QVERIFY(b->isEnabled());
}

void TestArmorView::barnosPreview()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barnos α")));
    QCOMPARE(shownColor(t.ui->labelFullArmorPreview), grey);
    QCOMPARE(shownColor(t.ui->labelAddBody), orange);
    for (QLabel *l : {t.ui->labelAddHead, t.ui->labelAddArm, t.ui->labelAddWst, t.ui->labelAddLeg})
        QVERIFY2(shownPixmap(l).isNull(), qPrintable(l->objectName()));
    QVERIFY(t.ui->pushButtonApplyBody->isEnabled());
    for (QPushButton *b : {t.ui->pushButtonApplyAllArmor, t.ui->pushButtonApplyHead, t.ui->pushButtonApplyArm,
                           t.ui->pushButtonApplyWst, t.ui->pushButtonApplyLeg})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
}

void TestArmorView::modPreviewAndApplyThenBuiltin()
{
    Window t([](TestEnv &env) {
        writeAlloyImages(env);
        writeHeadLegMod(env, QStringLiteral("Mod M"));
    });
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Mod M")));
    // No preview.png: the armor placeholder; head.png present; no leg.png: the leg placeholder.
    const QColor placeholderArmor(40, 60, 80), placeholderLeg(140, 60, 80);
    QCOMPARE(shownColor(t.ui->labelFullArmorPreview), placeholderArmor);
    QCOMPARE(shownColor(t.ui->labelAddHead), green);
    QCOMPARE(shownColor(t.ui->labelAddLeg), placeholderLeg);
    for (QLabel *l : {t.ui->labelAddBody, t.ui->labelAddArm, t.ui->labelAddWst})
        QVERIFY2(shownPixmap(l).isNull(), qPrintable(l->objectName()));
    QVERIFY(t.ui->pushButtonApplyHead->isEnabled());
    QVERIFY(t.ui->pushButtonApplyLeg->isEnabled());
    for (QPushButton *b : {t.ui->pushButtonApplyAllArmor, t.ui->pushButtonApplyBody, t.ui->pushButtonApplyArm,
                           t.ui->pushButtonApplyWst})
        QVERIFY(!b->isEnabled());

    t.ui->pushButtonApplyHead->click();
    QCOMPARE(t.w->wantedHeadId, -1);
    QCOMPARE(t.w->wantedHeadVariant, -1);
    QCOMPARE(t.w->wantedHeadMod, QStringLiteral("Mod M"));
    QCOMPARE(shownColor(t.ui->labelUsedHead), green);

    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyHead->click();
    QCOMPARE(t.w->wantedHeadId, 33);
    QCOMPARE(t.w->wantedHeadVariant, 0);
    QCOMPARE(t.w->wantedHeadMod, QStringLiteral("Mod M"));
    QCOMPARE(shownPixmap(t.ui->labelUsedHead).size(), QSize(128, 64));
}

void TestArmorView::applyAllThenClear()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.wanted(), (QList<int>{33, 0, 33, 0, 33, 0, 33, 0, 33, 0}));
    for (QLabel *l : {t.ui->labelUsedHead, t.ui->labelUsedBody, t.ui->labelUsedArm, t.ui->labelUsedWst,
                      t.ui->labelUsedLeg}) {
        QCOMPARE(shownPixmap(l).size(), QSize(128, 64));
        QCOMPARE(shownColor(l), blue);
    }
    // A set without some pieces, applied whole, drops the choice for those pieces.
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.wanted(), (QList<int>{4, 0, 4, 0, 4, 0, 4, 0, 4, 0}));

    t.ui->commandLinkButtonClearTransmogPreview->click();
    QCOMPARE(t.wanted(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (QLabel *l : {t.ui->labelUsedHead, t.ui->labelUsedBody, t.ui->labelUsedArm, t.ui->labelUsedWst,
                      t.ui->labelUsedLeg}) {
        QVERIFY(shownPixmap(l).isNull());
        QCOMPARE(l->size(), QSize(192, 96));
    }
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestArmorView::genderButtonsChangeNoPreview()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    t.ui->pushButtonApplyHead->click();
    const QImage head = shownPixmap(t.ui->labelAddHead).toImage();
    const QImage used = shownPixmap(t.ui->labelUsedHead).toImage();
    t.ui->radioButtonMale->click();
    QVERIFY(t.ui->radioButtonMale->isChecked());
    QCOMPARE(shownPixmap(t.ui->labelAddHead).toImage(), head);
    QCOMPARE(shownPixmap(t.ui->labelUsedHead).toImage(), used);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Bone")));
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    QCOMPARE(shownPixmap(t.ui->labelAddHead).toImage(), head);
}

void TestArmorView::noCurrentItemDoesNothing()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    // A refill leaves the buttons enabled but no current item.
    t.ui->comboBoxArmorType->setCurrentIndex(1);
    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QVERIFY(t.ui->pushButtonApplyHead->isEnabled());
    t.ui->listWidgetArmors->setCurrentItem(nullptr);
    t.ui->pushButtonApplyHead->click();
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.wanted(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

QTEST_MAIN(TestArmorView)
#include "tst_armorview.moc"
