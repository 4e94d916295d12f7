// The armor list, the worn-armor boxes, the previews and the pending choice,
// driven through the widgets as a player would.
#include "core/model.h"
#include "gui/settings.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <algorithm>

using gw::Piece;

namespace {
// Position 0 is the head and position 4 the legs in the lists that targets() and chosen() return.
// oneOrderOfPieces() pairs the same positions with the Apply buttons, so a new order here also
// means new expected lists in the tests.
const QList<Piece> shownOrder{Piece::Head, Piece::Body, Piece::Arm, Piece::Wst, Piece::Leg};

// Adds readers for the armor page to the shared window fixture. The inherited constructor also
// takes a callable that receives the TestEnv, which the tests use to put pictures, mod folders or
// extracted folders in place for that one window.
struct Window : WindowFixture
{
    using WindowFixture::WindowFixture;

    // The worn model folder per piece (head, body, arms, waist, legs); "none"
    // for a piece without a worn piece.
    QStringList targets() const
    {
        QStringList list;
        for (Piece p : shownOrder) {
            const gw::ArmorEntry *worn = armors()->wornArmor(p);
            // The two texts joined give seven digits, so Rathalos, whose model folder is
            // pl033_0000, reads "0330000". wornArmor() gives null when no piece is worn; the
            // "none" entry keeps the list at five, so positions still match shownOrder.
            list << (worn ? worn->idText() + worn->variantText() : QStringLiteral("none"));
        }
        return list;
    }
    // The key of the look chosen per piece (head, body, arms, waist, legs); "" for none.
    QStringList chosen() const
    {
        QStringList list;
        for (Piece p : shownOrder) {
            const gw::ArmorEntry *look = armors()->chosenLook(p);
            // A null QString compares equal to "", so tests can write "" in their expected lists
            // for a piece without a chosen look.
            list << (look ? look->key : QString());
        }
        return list;
    }
    QList<QLabel *> chosenLabels() const
    {
        // The transmog preview's slots, in the order of shownOrder.
        return {ui->labelUsedHead, ui->labelUsedBody, ui->labelUsedArm, ui->labelUsedWst, ui->labelUsedLeg};
    }
    QList<QLabel *> findLabels() const
    {
        // Eleven labels: the whole-set picture, the five pieces of the selected look and the five
        // slots of the transmog preview.
        return {ui->labelFullArmorPreview, ui->labelAddHead, ui->labelAddBody, ui->labelAddArm, ui->labelAddWst,
                ui->labelAddLeg, ui->labelUsedHead, ui->labelUsedBody, ui->labelUsedArm, ui->labelUsedWst,
                ui->labelUsedLeg};
    }
    void chooseSet(const QString &name)
    {
        // findText() returns -1 for a name that is not in the box, and index -1 clears the
        // selection. A misspelled name therefore does not fail here but in the comparisons that
        // follow.
        ui->comboBoxTargetedArmor->setCurrentIndex(ui->comboBoxTargetedArmor->findText(name));
    }
};

// The colours differ from one another so that a shown colour tells which picture was loaded. Grey
// has equal channels and would satisfy showsGreyedPiece(), so it is used for a whole-set picture
// and not for a piece.
const QColor red(200, 0, 0), green(0, 160, 0), blue(0, 0, 200), yellow(200, 200, 0), cyan(0, 200, 200),
    magenta(200, 0, 200), grey(90, 90, 90), orange(230, 120, 0);

// Builds the expected value of chosen() when one look fills all five slots; an empty key gives the
// value for no choice at all.
QStringList everyPiece(const QString &key)
{
    return QStringList{key, key, key, key, key};
}

// What a preview frame shows for a piece the selected look lacks: a pale
// note card saying so.
bool showsLackingNote(const QLabel *label)
{
    // Samples one pixel in the middle column, 6 percent down: on a card 144 high that is row 144 *
    // 6 / 100 = 8. The colour must match exactly, so a change to the card's background has to be
    // repeated here.
    const QPixmap shown = shownPixmap(label);
    return !shown.isNull() && shown.toImage().pixelColor(shown.width() / 2, shown.height() * 6 / 100) == QColor(236, 236, 236);
}

// An empty slot of the transmog preview: the worn piece in grey.
bool showsGreyedPiece(const QLabel *label)
{
    const QPixmap shown = shownPixmap(label);
    // A null pixmap has no pixel to read, so a slot without a picture counts as not grey.
    if (shown.isNull())
        return false;
    // Samples the middle column a third of the way down, at (64, 42) for a 128 x 128 picture.
    // Equal channels accept whatever shade the piece's colours turn into, and the alpha check
    // keeps a fully transparent pixel, which also has equal channels, from passing as grey.
    const QColor c = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 3);
    return c.red() == c.green() && c.green() == c.blue() && c.alpha() == 255;
}

// Has the signature the Window constructor expects, so tests pass it directly or call it from
// their own lambda. A whole-set picture is named after the set, and a piece picture adds the piece
// word and "_female". Alloy gets all six pictures, Barnos α the whole set and its body, Rathalos
// only its pieces.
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
    // All five are 2:1 and blue. Fitted to 128 pixels they become 128 x 64, the size several tests
    // expect in the transmog preview.
    for (const char *piece : {"Helm", "Mail", "Vambraces", "Coil", "Greaves"})
        writeImage(a + QStringLiteral("Rathalos_%1_female.png").arg(QLatin1String(piece)), 200, 100, blue);
}

// Creates a mod that has a head and legs but no body, arms or waist. It has a picture for the head
// only, so the leg preview and the whole-set preview must fall back to placeholders.
void writeHeadLegMod(TestEnv &env, const QString &name)
{
    const QString m = env.app + QStringLiteral("/mods/") + name;
    QDir().mkpath(m + "/head/mod");
    QDir().mkpath(m + "/leg/mod");
    writeImage(m + "/head.png", 40, 40, green);
}
} // namespace

// Qt Test runs the private slots as tests, and a slot named with the suffix "_data" supplies the
// rows for the test of the same name. Each test slot builds its own Window, so worn pieces and
// choices made through one window do not carry over to the next test or row.
class TestArmorView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startState();
    void itemsCarryTheirEntry();
    void listTypeKeepsWornArmor_data();
    void listTypeKeepsWornArmor();
    void fullSetThenSinglePiece();
    void customAloneChangesNothing();
    void wornSetWithoutSomePieces();
    void modNamedLikeBuiltinSet();
    void modsMessageOncePerRefill();
    void modNamesShownLiterally();
    void alloyPreview();
    void barnosPreview();
    void modPreviewAndApplyThenBuiltin();
    void applyAllThenClear();
    void chosenLooksShowUncropped();
    void genderButtonsChangeNoPreview();
    void noCurrentItemDoesNothing();
    void previewsScaledAtEverySize_data();
    void previewsScaledAtEverySize();
    void emptySlotShowsTheWornPieceGreyed();
    void filterNarrowsTheList_data();
    void filterNarrowsTheList();
    void wornBoxesCompleteAnyPartOfTheName();
    void oneOrderOfPieces();
    void mainActionIsClear();
    void ownPictureOfALook();
    void wornBoxesSortedLikeTheList();
    void genderChoiceReadsAsTheLooksGender_data();
    void genderChoiceReadsAsTheLooksGender();
    void lookWithoutPictureGetsADrawnCard();
    void looksMissingFromTheExtractedDataAreMarked();
};

void TestArmorView::startState()
{
    Window t;
    // The fixture's answerer collects the texts of messages, so an empty list means the window
    // opened without showing one.
    QCOMPARE(t.answerer->messages, QStringList());
    const QStringList list = itemTexts(t.ui->listWidgetArmors);
    // Only the playable looks are listed at start. These 86 and the 3 non-playable ones named in
    // listTypeKeepsWornArmor_data() add up to the 89 entries that stand before "Custom" in the set
    // box.
    QCOMPARE(list.size(), 86);
    QStringList sorted = list;
    // QString's operator< compares code units and ignores the locale, so the expected order is the
    // same on every machine; "β" follows "α", for example.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(list, sorted);
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Alloy"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    QCOMPARE(t.ui->comboBoxTargetedArmor->itemText(89), QStringLiteral("Custom"));
    // Each piece's box lists the built-in sets that have the piece.
    const struct {
        QComboBox *box;
        Piece piece;
    } boxes[] = {{t.ui->comboBoxTHead, Piece::Head}, {t.ui->comboBoxTBody, Piece::Body},
                 {t.ui->comboBoxTArm, Piece::Arm},   {t.ui->comboBoxTWst, Piece::Wst},
                 {t.ui->comboBoxTLeg, Piece::Leg}};
    for (const auto &b : boxes) {
        const auto &entries = t.armors()->catalogue().entries();
        // The expected count comes from the catalogue itself, because a set such as Barnos α lacks
        // some pieces and the five boxes need not be equally long.
        const int withPiece = int(std::count_if(entries.begin(), entries.end(), [&](const gw::ArmorEntry &e) {
            return !e.isMod() && e.hasPiece(b.piece);
        }));
        // The lower bound keeps the comparison below from passing with zero on both sides.
        QVERIFY(withPiece > 0 && withPiece <= 89);
        QCOMPARE(b.box->count(), withPiece);
    }
    // Alloy is worn at start, and its model folder pl004_0000 reads as "0040000".
    QCOMPARE(t.targets(), (QStringList{"0040000", "0040000", "0040000", "0040000", "0040000"}));
    QCOMPARE(t.chosen(), (QStringList{"", "", "", "", ""}));
}

void TestArmorView::wornBoxesSortedLikeTheList()
{
    // The mod is there so that the check below can show mods staying out of the set box.
    Window t([](TestEnv &env) { writeHeadLegMod(env, QStringLiteral("Mod M")); });
    QComboBox *sets = t.ui->comboBoxTargetedArmor;
    QStringList names = itemTexts(sets);
    // "Custom" stands last whatever its spelling, so it is taken off before the order of the rest
    // is compared.
    QCOMPARE(names.takeLast(), QStringLiteral("Custom"));
    QVERIFY(!names.contains(QString()));
    QVERIFY(!names.contains(QStringLiteral("Mod M")));
    // The order a list widget gives the same names.
    QListWidget sorter;
    // Letting a real list widget sort the names gives the reference order, with no need to restate
    // its comparison rule here.
    sorter.addItems(names);
    sorter.sortItems(Qt::AscendingOrder);
    QCOMPARE(names, itemTexts(&sorter));
    // The list's looks come in the same order in the set box.
    QStringList listed = itemTexts(t.ui->listWidgetArmors);
    QStringList inBox = names;
    // Drops the names the look list does not show, which at start is filled with the playable
    // looks. remove_if keeps the rest in their relative order, so the comparison is about order
    // alone.
    inBox.erase(std::remove_if(inBox.begin(), inBox.end(), [&](const QString &n) { return !listed.contains(n); }),
                inBox.end());
    QCOMPARE(inBox, listed);

    // Each piece's box: the sets having the piece, in the set box's order, no empty entry.
    QStringList setKeys;
    // Stops one short of the end to leave out "Custom". Written as i + 1 < count, the condition
    // also holds for an empty box. Keys are compared because a piece's box shows piece names such
    // as "Rathalos Helm", not set names.
    for (int i = 0; i + 1 < sets->count(); ++i)
        setKeys << sets->itemData(i).toString();
    for (QComboBox *box : {t.ui->comboBoxTHead, t.ui->comboBoxTBody, t.ui->comboBoxTArm, t.ui->comboBoxTWst,
                           t.ui->comboBoxTLeg}) {
        QVERIFY(!itemTexts(box).contains(QString()));
        QStringList keys;
        for (int i = 0; i < box->count(); ++i)
            keys << box->itemData(i).toString();
        // Reduces the set box's keys to those found in this box. The comparison then fails on a
        // different order, and also on a key that appears twice or is unknown to the set box.
        QStringList expected = setKeys;
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](const QString &k) { return !keys.contains(k); }),
                       expected.end());
        QCOMPARE(keys, expected);
    }
}

void TestArmorView::genderChoiceReadsAsTheLooksGender_data()
{
    // "widget" is an object name, and "tipSays" holds fragments that must all occur in that
    // widget's tooltip, so the rest of the wording can change freely.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("tipSays");
    QTest::newRow("label") << "labelLookGender" << QStringList{"gender", "extracted data"};
    QTest::newRow("male") << "radioButtonMale" << QStringList{"male models", "Swap gender"};
    QTest::newRow("female") << "radioButtonFemale" << QStringList{"female models", "Swap gender"};
    QTest::newRow("swap") << "checkBoxSwapGender" << QStringList{"other gender", "male character"};
}

void TestArmorView::genderChoiceReadsAsTheLooksGender()
{
    QFETCH(QString, widget);
    QFETCH(QStringList, tipSays);
    Window t;
    QCOMPARE(WindowWidgets::find<QLabel>(t.w.get(), "labelLookGender")->text(), QStringLiteral("Look's gender:"));
    // Looks the widget up as a plain QWidget because the rows name a label, radio buttons and a
    // check box. A wrong object name gives null, which the next line catches before the tooltip is
    // read.
    auto *w = t.w->findChild<QWidget *>(widget);
    QVERIFY(w);
    for (const QString &words : tipSays)
        QVERIFY2(w->toolTip().contains(words), qPrintable(w->toolTip()));
}

void TestArmorView::lookWithoutPictureGetsADrawnCard()
{
    // Barroth has pictures, Anja β none: Anja β gets cards naming it, in the
    // previews and, after Apply, in the transmog preview.
    Window t([](TestEnv &env) {
        // Inside a lambda QVERIFY returns from the lambda only. The failure is still recorded, so
        // the test fails even though the window is built afterwards.
        QVERIFY(writeImage(env.app + QStringLiteral("/armors/Barroth.png"), 192, 192, red));
        QVERIFY(writeImage(env.app + QStringLiteral("/armors/Barroth_Helm_female.png"), 192, 192, green));
    });
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barroth")));
    QCOMPARE(shownColor(t.ui->labelFullArmorPreview), red);
    // Copied now because the label shows another look as soon as the selection changes.
    const QImage barrothHead = shownPixmap(t.ui->labelAddHead).toImage();

    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Anja β")));
    const QImage full = shownPixmap(t.ui->labelFullArmorPreview).toImage();
    const QImage head = shownPixmap(t.ui->labelAddHead).toImage();
    const QImage body = shownPixmap(t.ui->labelAddBody).toImage();
    QVERIFY(!full.isNull() && !head.isNull() && !body.isNull());
    QVERIFY(head != body); // each card names its piece
    // Scaling to the card's size makes this a comparison of content; images of unequal size would
    // differ in any case.
    QVERIFY(head != barrothHead.scaled(head.size()));
    // Not a plain fill: the card carries text.
    QSet<QRgb> colours;
    // Reads every second pixel in both directions. A plain fill would give one colour, while drawn
    // text adds its own colour and the shades along its edges.
    for (int y = 0; y < head.height(); y += 2)
        for (int x = 0; x < head.width(); x += 2)
            colours.insert(head.pixel(x, y));
    QVERIFY(colours.size() > 3);

    t.ui->pushButtonApplyHead->click();
    // Kept for comparison with the next look's card. The setup gives Anja no picture either, so
    // both slots hold drawn cards and only the look they name can make them differ.
    const QImage chosen = shownPixmap(t.ui->labelUsedHead).toImage();
    QVERIFY(!chosen.isNull());
    // Another look's card differs.
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Anja")));
    t.ui->pushButtonApplyHead->click();
    QVERIFY(shownPixmap(t.ui->labelUsedHead).toImage() != chosen);
}

void TestArmorView::looksMissingFromTheExtractedDataAreMarked()
{
    // The fixture's extracted data holds Barroth (female) and Alloy (male) only;
    // Alloy was extracted with upper-case names, beside the lower-case ones.
    Window t([](TestEnv &env) {
        // Empty folders are enough for a look to count as extracted. Alloy gets only a male folder
        // and Barroth only a female one, yet neither may be marked, so one gender is sufficient.
        // The upper-case path shows that the lookup ignores case, also on file systems that do
        // not.
        QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/pl/f_equip/pl012_0000/helm")));
        QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/PL/M_EQUIP/PL004_0000/HELM")));
    });
    QStringList marked;
    for (int i = 0; i < t.ui->listWidgetArmors->count(); ++i) {
        const QListWidgetItem *item = t.ui->listWidgetArmors->item(i);
        // An unmarked look has no tooltip, so the tooltip alone decides which items are collected.
        if (!item->toolTip().isEmpty()) {
            marked << item->text();
            QVERIFY2(item->toolTip().startsWith(QStringLiteral("Not in your extracted data:")),
                     qPrintable(item->toolTip()));
            // The expected colour is read from the list's own palette, so the check holds under
            // any style or theme.
            QCOMPARE(item->foreground().color(), t.ui->listWidgetArmors->palette().color(QPalette::Disabled,
                                                                                       QPalette::Text));
        }
    }
    // With 86 looks in the list, 84 must be marked: all but Barroth and Alloy.
    QCOMPARE(marked.size(), t.ui->listWidgetArmors->count() - 2);
    QVERIFY(!marked.contains(QStringLiteral("Barroth")));
    QVERIFY(!marked.contains(QStringLiteral("Alloy")));
    const QListWidgetItem *anja = t.ui->listWidgetArmors->findItems(QStringLiteral("Anja"), Qt::MatchExactly).first();
    // The tooltip shows the path with the platform's own separators, which are backslashes on
    // Windows, so the expected path is converted the same way.
    QVERIFY2(anja->toolTip().contains(QDir::toNativeSeparators(t.env.extracted + QStringLiteral("/pl/f_equip/"))),
             qPrintable(anja->toolTip()));
    // A marked look can still be chosen; the install says what is missing.
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Anja")));
    // The mark is only a grey colour and a tooltip; it must not disable the item or its Apply
    // buttons.
    QVERIFY(t.ui->pushButtonApplyHead->isEnabled());
}

void TestArmorView::itemsCarryTheirEntry()
{
    // Every list item and every worn-armor item names its entry by key, and
    // the entry is the one whose name the item shows.
    Window t([](TestEnv &env) { writeHeadLegMod(env, QStringLiteral("Mod M")); });
    const gw::ArmorCatalogue &catalogue = t.armors()->catalogue();
    // The number serves both as the index in the type box and as the value of the entry's kind: 0
    // playable, 1 non-playable, 2 mods. Reordering either one breaks this pairing.
    for (int kind = 0; kind < 3; ++kind) {
        t.ui->comboBoxArmorType->setCurrentIndex(kind);
        QVERIFY(t.ui->listWidgetArmors->count() > 0);
        for (int i = 0; i < t.ui->listWidgetArmors->count(); ++i) {
            const QListWidgetItem *item = t.ui->listWidgetArmors->item(i);
            // find() is given the key stored on the item. Names cannot identify an entry, since a
            // mod folder may be called the same as a built-in set, as modNamedLikeBuiltinSet()
            // shows.
            const gw::ArmorEntry *entry = catalogue.find(item->data(Qt::UserRole).toString());
            QVERIFY2(entry, qPrintable(item->text()));
            QCOMPARE(entry->name, item->text());
            QCOMPARE(int(entry->kind), kind);
        }
    }
    const struct {
        QComboBox *box;
        Piece piece;
    } boxes[] = {{t.ui->comboBoxTHead, Piece::Head}, {t.ui->comboBoxTBody, Piece::Body},
                 {t.ui->comboBoxTArm, Piece::Arm},   {t.ui->comboBoxTWst, Piece::Wst},
                 {t.ui->comboBoxTLeg, Piece::Leg}};
    for (const auto &b : boxes) {
        for (int i = 0; i < b.box->count(); ++i) {
            const gw::ArmorEntry *entry = catalogue.find(b.box->itemData(i).toString());
            QVERIFY(entry);
            QVERIFY(!entry->isMod());
            // These boxes show the name of the piece, not of the set, so the text is compared with
            // pieceName() for the box's own piece.
            QCOMPARE(b.box->itemText(i), entry->pieceName(b.piece));
            QVERIFY(entry->hasPiece(b.piece));
            // A set offered for a single piece must also be offered as a whole set; findData()
            // returns -1 for a key the set box lacks.
            QVERIFY(t.ui->comboBoxTargetedArmor->findData(entry->key) >= 0);
        }
    }
}

void TestArmorView::listTypeKeepsWornArmor_data()
{
    // The number is the index in the type box.
    QTest::addColumn<int>("listType");
    QTest::addColumn<QStringList>("list"); // empty: not checked
    QTest::newRow("Non-playable") << 1
                                  << QStringList{QStringLiteral("Samurai Layered Armor"), QStringLiteral("Underwear α"),
                                                 QStringLiteral("Underwear β")};
    QTest::newRow("Mods") << 2 << QStringList{"Mod M"};
    QTest::newRow("Playable again") << 0 << QStringList();
}

void TestArmorView::listTypeKeepsWornArmor()
{
    QFETCH(int, listType);
    QFETCH(QStringList, list);

    Window t([](TestEnv &env) { writeHeadLegMod(env, QStringLiteral("Mod M")); });
    // Taken before anything is touched, to compare with the count after the look list has been
    // refilled.
    const int headCountAtStart = t.ui->comboBoxTHead->count();
    t.chooseSet(QStringLiteral("Rathalos"));
    // A head from another set makes the worn armor a mixture. Had a change of list type reset the
    // worn boxes, the head would go back to a piece of a whole set and the checks below would
    // notice.
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Kirin Horn")));
    // The window starts with type 0, and setting a combo box to the index it already has emits no
    // change signal. This row goes through type 1 first so that the list really is filled again.
    if (listType == 0)
        t.ui->comboBoxArmorType->setCurrentIndex(1);
    t.ui->comboBoxArmorType->setCurrentIndex(listType);

    if (!list.isEmpty())
        QCOMPARE(itemTexts(t.ui->listWidgetArmors), list);
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Custom"));
    QCOMPARE(t.ui->comboBoxTHead->currentText(), QStringLiteral("Kirin Horn"));
    QCOMPARE(t.ui->comboBoxTBody->currentText(), QStringLiteral("Rathalos Mail"));
    // Only the head differs: "0350000" belongs to the Kirin Horn, and "0330000" to the four
    // Rathalos pieces.
    QCOMPARE(t.targets(), (QStringList{"0350000", "0330000", "0330000", "0330000", "0330000"}));
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    QCOMPARE(t.ui->comboBoxTHead->count(), headCountAtStart);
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

    // Changing one piece leaves the other four alone. The five then no longer form one set, so the
    // set box must switch to "Custom" without disturbing the pieces.
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Kirin Horn")));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Custom"));
    QCOMPARE(t.targets(), (QStringList{"0350000", "0330000", "0330000", "0330000", "0330000"}));
}

void TestArmorView::customAloneChangesNothing()
{
    Window t;
    t.chooseSet(QStringLiteral("Rathalos"));
    // Passes through a mixture and then back to a whole set. Choosing "Custom" by hand must keep
    // the Alloy pieces and not bring back the earlier Kirin Horn.
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Kirin Horn")));
    t.chooseSet(QStringLiteral("Alloy"));
    const QStringList before = t.targets();
    const QString head = t.ui->comboBoxTHead->currentText();
    t.chooseSet(QStringLiteral("Custom"));
    QCOMPARE(t.targets(), before);
    QCOMPARE(t.ui->comboBoxTHead->currentText(), head);
}

void TestArmorView::wornSetWithoutSomePieces()
{
    // Barnos α has a body only: the other pieces have no worn piece, rather
    // than whichever set happens to share the empty name.
    Window t;
    t.chooseSet(QStringLiteral("Barnos α"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Barnos α"));
    QCOMPARE(t.ui->comboBoxTHead->currentText(), QString());
    // Index -1 means that nothing is selected. The empty text alone would not prove it, because a
    // selected item with an empty name would look the same.
    QCOMPARE(t.ui->comboBoxTHead->currentIndex(), -1);
    QCOMPARE(t.targets(), (QStringList{"none", "0160000", "none", "none", "none"}));

    // Choosing a worn head of another set gives the head a target again.
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Alloy Helm")));
    // Only the head gains a worn piece; the arms, waist and legs stay without one until they are
    // chosen too.
    QCOMPARE(t.targets(), (QStringList{"0040000", "0160000", "none", "none", "none"}));
}

void TestArmorView::modNamedLikeBuiltinSet()
{
    // A mod folder named "Alloy" is a look of its own: it previews and applies
    // the mod's pieces, and the built-in Alloy stays the built-in set. Plain
    // files in mods/ are no mods.
    Window t([](TestEnv &env) {
        writeAlloyImages(env);
        writeHeadLegMod(env, QStringLiteral("Alloy"));
        writeFile(env.app + QStringLiteral("/mods/readme.txt"), "not a mod");
    });
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    // Only the folder appears; readme.txt lies beside it and must not be listed.
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), QStringList{"Alloy"});
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    QCOMPARE(shownColor(t.ui->labelAddHead), green);
    QVERIFY(!t.ui->pushButtonApplyBody->isEnabled());
    t.ui->pushButtonApplyHead->click();
    // The Alloy helm picture and the mod's head.png are both green, so the entry behind the
    // choice, not the colour, shows which Alloy was applied.
    const gw::ArmorEntry *head = t.armors()->chosenLook(Piece::Head);
    QVERIFY(head && head->isMod());
    QCOMPARE(head->modFolder, QStringLiteral("Alloy"));
    QCOMPARE(shownColor(t.ui->labelUsedHead), green);

    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    QCOMPARE(shownColor(t.ui->labelAddBody), blue);
    // Applies a single piece from the other list, so the choice now combines a mod's head with a
    // built-in body.
    t.ui->pushButtonApplyBody->click();
    const gw::ArmorEntry *body = t.armors()->chosenLook(Piece::Body);
    QVERIFY(body && !body->isMod());
    QCOMPARE(body->modelFolderName(), QStringLiteral("pl004_0000"));
    // The head keeps the mod.
    QVERIFY(t.armors()->chosenLook(Piece::Head)->isMod());
    // Mods are looks, never worn armor.
    QCOMPARE(t.ui->comboBoxTargetedArmor->count(), 90);
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestArmorView::modsMessageOncePerRefill()
{
    Window t;
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    // Switching to an empty mods list shows its message once per fill; the counts below rely on
    // that.
    QCOMPARE(t.answerer->messages.size(), 1);
    const QString message = t.answerer->messages.first();
    QVERIFY(message.startsWith(QStringLiteral("<html>")));
    QVERIFY(message.contains(QStringLiteral("Your mods list is empty.")));
    QVERIFY(message.contains(QStringLiteral("Armor mods help page</a>")));
    // No address configured: the page bundled beside the program.
    QVERIFY2(message.contains(QStringLiteral("<a href=\"")
                              + QUrl::fromLocalFile(t.env.app + QStringLiteral("/help/mods.html")).toString()),
             qPrintable(message));
    QCOMPARE(t.ui->comboBoxTargetedArmor->itemText(t.ui->comboBoxTargetedArmor->count() - 1),
             QStringLiteral("Custom"));
    // Filling the playable list again must add no message, so the count stays at 1.
    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QCOMPARE(t.answerer->messages.size(), 1);
    // Set while the window is open, so the link has to be read when the message is built. The "&"
    // in the address must come out as "&amp;" because it is placed inside an HTML attribute.
    Settings().setLink(Settings::Link::ModsTutorial, QStringLiteral("https://example.org/mods?a=1&b=2"));
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QCOMPARE(t.answerer->messages.size(), 2);
    QVERIFY(t.answerer->messages.at(1).contains(QStringLiteral("<a href=\"https://example.org/mods?a=1&amp;b=2\">")));
}

void TestArmorView::modNamesShownLiterally()
{
#ifdef Q_OS_WIN
    // Windows allows no < or > in a folder name; entities would be read as markup too.
    const QString markup = QStringLiteral("&lt;b&gt;Bold&amp;");
#else
    const QString markup = QStringLiteral("<b>Bold<i>");
#endif
    // Three kinds of name that a rich-text view would alter: markup, an ampersand beside non-ASCII
    // letters, and two spaces in a row, which HTML would collapse into one.
    const QStringList names{markup, QStringLiteral("Ωμέγα's & Co"), QStringLiteral("a  b")};
    Window t([&](TestEnv &env) {
        // A bare body folder is enough to make this a mod with a body piece; it has no pictures
        // and no files.
        for (const QString &n : names)
            QDir().mkpath(env.app + QStringLiteral("/mods/") + n + QStringLiteral("/body"));
    });
    t.ui->comboBoxArmorType->setCurrentIndex(2);
    QStringList expected = names;
    // Order by code unit puts the markup name first, then "a  b", then the Greek name.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(itemTexts(t.ui->listWidgetArmors), expected);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, markup));
    QVERIFY(t.ui->pushButtonApplyBody->isEnabled());
    QVERIFY(!t.ui->pushButtonApplyHead->isEnabled());
    t.ui->pushButtonApplyBody->click();
    const gw::ArmorEntry *body = t.armors()->chosenLook(Piece::Body);
    QVERIFY(body && body->isMod());
    // The folder name must come back unchanged, since it has to match the folder on disk.
    QCOMPARE(body->modFolder, markup);
}

void TestArmorView::alloyPreview()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    const QPixmap full = shownPixmap(t.ui->labelFullArmorPreview);
    // Small pictures are enlarged as well: 120 x 80 is widened to 188, and 80 * 188 / 120 = 125.3
    // gives the height 125.
    QCOMPARE(full.size(), QSize(188, 125)); // scaled to its 192 pixel frame, whole
    QCOMPARE(shownColor(t.ui->labelFullArmorPreview), red);
    // The helm is 300 x 150, so the width limits it: 144 wide and 72 high.
    QCOMPARE(shownPixmap(t.ui->labelAddHead).size(), QSize(144, 72));
    QCOMPARE(shownColor(t.ui->labelAddHead), green);
    // A different colour per piece proves that each picture reached its own frame and that no two
    // were swapped.
    QCOMPARE(shownColor(t.ui->labelAddBody), blue);
    QCOMPARE(shownColor(t.ui->labelAddArm), yellow);
    QCOMPARE(shownColor(t.ui->labelAddWst), cyan);
    QCOMPARE(shownColor(t.ui->labelAddLeg), magenta);
    // Alloy has all five pieces, so every Apply button is available, including the one for the
    // whole set.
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
    // The card must also replace whatever the look selected before had shown in these frames.
    for (QLabel *l : {t.ui->labelAddHead, t.ui->labelAddArm, t.ui->labelAddWst, t.ui->labelAddLeg})
        QVERIFY2(showsLackingNote(l), qPrintable(l->objectName()));
    QVERIFY(t.ui->pushButtonApplyBody->isEnabled());
    // Apply All needs a look with all five pieces. Barnos α has only a body, so that button stays
    // disabled although the body can be applied by itself.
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
        QVERIFY2(showsLackingNote(l), qPrintable(l->objectName()));
    QVERIFY(t.ui->pushButtonApplyHead->isEnabled());
    QVERIFY(t.ui->pushButtonApplyLeg->isEnabled());
    // The mod has two of the five pieces, so the whole-set button is disabled here too.
    for (QPushButton *b : {t.ui->pushButtonApplyAllArmor, t.ui->pushButtonApplyBody, t.ui->pushButtonApplyArm,
                           t.ui->pushButtonApplyWst})
        QVERIFY(!b->isEnabled());

    t.ui->pushButtonApplyHead->click();
    // A key begins with "mod:" or "set:", which keeps a mod and a built-in set of the same name
    // apart.
    QCOMPARE(t.chosen(), (QStringList{"mod:Mod M", "", "", "", ""}));
    QCOMPARE(shownColor(t.ui->labelUsedHead), green);

    t.ui->comboBoxArmorType->setCurrentIndex(0);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    // A slot holds one look, so applying the built-in helm replaces the mod's head.
    t.ui->pushButtonApplyHead->click();
    QCOMPARE(t.chosen(), (QStringList{"set:Rathalos", "", "", "", ""}));
    QCOMPARE(t.armors()->chosenLook(Piece::Head)->modelFolderName(), QStringLiteral("pl033_0000"));
    // The Rathalos helm is 200 x 100 and becomes 128 x 64. The mod's head.png is square, so the
    // shape shows that the picture changed along with the choice.
    QCOMPARE(shownPixmap(t.ui->labelUsedHead).size(), QSize(128, 64));
}

void TestArmorView::applyAllThenClear()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.chosen(), everyPiece(QStringLiteral("set:Rathalos")));
    for (QLabel *l : t.chosenLabels()) {
        QCOMPARE(shownPixmap(l).size(), QSize(128, 64));
        QCOMPARE(shownColor(l), blue);
    }
    // Another set applied whole replaces the choice for every piece.
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    // Applied without clearing first, to show that no slot keeps its Rathalos look.
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.chosen(), everyPiece(QStringLiteral("set:Alloy")));
    QCOMPARE(shownColor(t.ui->labelUsedHead), green);
    t.ui->commandLinkButtonClearTransmogPreview->click();
    QCOMPARE(t.chosen(), everyPiece(QString()));
    // Clearing does not leave the slots empty: they return to the worn piece in grey, the state
    // they have before any choice.
    for (QLabel *l : t.chosenLabels())
        QVERIFY2(showsGreyedPiece(l), qPrintable(l->objectName()));
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestArmorView::previewsScaledAtEverySize_data()
{
    // Pictures that fill their frame have the same side as the frame's picture area, so these
    // numbers must change together with the page's two layouts.
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("full");   // the side the whole-set picture gets
    QTest::addColumn<int>("piece");  // a piece of the selected look
    QTest::addColumn<int>("chosen"); // a piece of the transmog preview
    QTest::newRow("desktop") << false << 188 << 144 << 128;
    QTest::newRow("laptop") << true << 128 << 104 << 88;
}

void TestArmorView::previewsScaledAtEverySize()
{
    // Pictures of 600 x 600 (and a wide one) are scaled to their frames at
    // both page sizes: none is shown larger than its frame, none cropped.
    QFETCH(bool, compact);
    QFETCH(int, full);
    QFETCH(int, piece);
    QFETCH(int, chosen);
    Window t([](TestEnv &env) {
        const QString a = env.app + QStringLiteral("/armors/");
        writeImage(a + QStringLiteral("Rathalos.png"), 600, 600, red);
        for (const char *name : {"Helm", "Mail", "Vambraces", "Coil"})
            writeImage(a + QStringLiteral("Rathalos_%1_female.png").arg(QLatin1String(name)), 600, 600, blue);
        // The one picture that is not square: 600 x 300 keeps its 2:1 shape, so its height is half
        // the expected side, for example 52 for 104 on the laptop page.
        writeImage(a + QStringLiteral("Rathalos_Greaves_female.png"), 600, 300, green);
    });
    // Set before the look is selected, so the pictures are made for the frames of this page size.
    t.armors()->setCompact(compact);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(shownPixmap(t.ui->labelFullArmorPreview).size(), QSize(full, full));
    QCOMPARE(shownPixmap(t.ui->labelAddHead).size(), QSize(piece, piece));
    QCOMPARE(shownPixmap(t.ui->labelAddLeg).size(), QSize(piece, piece / 2));
    QCOMPARE(shownPixmap(t.ui->labelUsedLeg).size(), QSize(chosen, chosen / 2));
    for (QLabel *l : t.findLabels()) {
        // A label clips a pixmap larger than its contents rectangle, so comparing the two sizes is
        // how cropping is detected.
        const QSize shown = shownPixmap(l).size();
        QVERIFY2(l->contentsRect().width() >= shown.width() && l->contentsRect().height() >= shown.height(),
                 qPrintable(l->objectName()));
    }
}

void TestArmorView::emptySlotShowsTheWornPieceGreyed()
{
    // Before any look is chosen each slot shows the piece worn there, in
    // grey, saying so; another worn piece changes it; a chosen look replaces it.
    Window t(writeAlloyImages);
    for (QLabel *l : t.chosenLabels()) {
        QVERIFY2(showsGreyedPiece(l), qPrintable(l->objectName()));
        QVERIFY2(l->toolTip().startsWith(QStringLiteral("No look chosen")), qPrintable(l->toolTip()));
    }
    QCOMPARE(t.ui->labelUsedHead->toolTip(), QStringLiteral("No look chosen: the Head you wear stays as it is."));
    // Copied before the worn head changes, as the reference for the comparison below.
    const QImage alloyHead = shownPixmap(t.ui->labelUsedHead).toImage();
    t.ui->comboBoxTHead->setCurrentIndex(t.ui->comboBoxTHead->findText(QStringLiteral("Rathalos Helm")));
    QVERIFY(showsGreyedPiece(t.ui->labelUsedHead));
    // Both helm pictures are 2:1, so their size would not tell them apart; the content has to
    // change with the worn piece.
    QVERIFY(shownPixmap(t.ui->labelUsedHead).toImage() != alloyHead);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    t.ui->pushButtonApplyHead->click();
    // A chosen look appears in its own colours and without the tooltip about the worn piece. Only
    // the head was applied, so the body's slot must remain grey.
    QCOMPARE(shownColor(t.ui->labelUsedHead), green);
    QVERIFY(t.ui->labelUsedHead->toolTip().isEmpty());
    QVERIFY(showsGreyedPiece(t.ui->labelUsedBody));
}

void TestArmorView::filterNarrowsTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown"); // empty: every look
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("any part, any case") << "THALOS" << QStringList{"Rathalos", "Rathalos β"};
    QTest::newRow("a word inside") << "nero" << QStringList{"Diablos Nero α", "Diablos Nero β"};
    // An empty list already stands for "every look", so a single "-" marks the case in which no
    // look may remain visible.
    QTest::newRow("no match") << "zzz" << QStringList{QStringLiteral("-")};
}

void TestArmorView::filterNarrowsTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    Window t;
    // Types one key at a time, as a player would, so the filter also runs on the unfinished text.
    QTest::keyClicks(t.widgets->find<QLineEdit>(t.w.get(), "lineEditFilterArmors"), typed);
    QStringList visible;
    for (int i = 0; i < t.ui->listWidgetArmors->count(); ++i) {
        // Filtered looks are hidden, not removed, so count() does not change and visibility has to
        // be asked item by item.
        if (!t.ui->listWidgetArmors->item(i)->isHidden())
            visible << t.ui->listWidgetArmors->item(i)->text();
    }
    if (shown.isEmpty())
        QCOMPARE(visible.size(), 86);
    else if (shown == QStringList{QStringLiteral("-")})
        QCOMPARE(visible, QStringList());
    else
        QCOMPARE(visible, shown);
    // The filter stays when the list is filled again (another list type and back).
    t.ui->comboBoxArmorType->setCurrentIndex(1);
    t.ui->comboBoxArmorType->setCurrentIndex(0);
    int stillVisible = 0;
    for (int i = 0; i < t.ui->listWidgetArmors->count(); ++i)
        stillVisible += t.ui->listWidgetArmors->item(i)->isHidden() ? 0 : 1;
    QCOMPARE(stillVisible, visible.size());
}

void TestArmorView::wornBoxesCompleteAnyPartOfTheName()
{
    Window t;
    for (QComboBox *box : {t.ui->comboBoxTargetedArmor, t.ui->comboBoxTHead, t.ui->comboBoxTBody,
                           t.ui->comboBoxTArm, t.ui->comboBoxTWst, t.ui->comboBoxTLeg}) {
        QVERIFY2(box->isEditable(), qPrintable(box->objectName()));
        // Qt's completer by default matches the beginning of a name and respects case, so both
        // properties have to be set on each box.
        QCOMPARE(box->completer()->filterMode(), Qt::MatchContains);
        QCOMPARE(box->completer()->caseSensitivity(), Qt::CaseInsensitive);
    }
    QComboBox *legs = t.ui->comboBoxTLeg;
    legs->setFocus();
    // The box holds the name of the worn piece, and typing without clearing would add to it.
    legs->lineEdit()->clear();
    QTest::keyClicks(legs->lineEdit(), QStringLiteral("thalos gr"));
    QCompleter *completer = legs->completer();
    QStringList offered;
    // completionCount() covers the rows that match the typed text, and currentCompletion() reads
    // only the current one, so each row is made current in turn.
    for (int i = 0; i < completer->completionCount(); ++i) {
        completer->setCurrentRow(i);
        offered << completer->currentCompletion();
    }
    QVERIFY(offered.contains(QStringLiteral("Rathalos Greaves")));
    for (const QString &name : offered)
        QVERIFY2(name.contains(QStringLiteral("thalos Gr"), Qt::CaseInsensitive), qPrintable(name));
    // A whole name chooses that piece; other text goes back when the box is left.
    legs->lineEdit()->clear();
    QTest::keyClicks(legs->lineEdit(), QStringLiteral("Rathalos Greaves"));
    // Return commits the typed text. The worn legs then differ from the other Alloy pieces, which
    // turns the set box to "Custom".
    QTest::keyClick(legs->lineEdit(), Qt::Key_Return);
    QCOMPARE(t.armors()->wornArmor(Piece::Leg)->modelFolderName(), QStringLiteral("pl033_0000"));
    QCOMPARE(t.ui->comboBoxTargetedArmor->currentText(), QStringLiteral("Custom"));
    legs->lineEdit()->clear();
    QTest::keyClicks(legs->lineEdit(), QStringLiteral("nothing like it"));
    // Emits the signal directly to stand for leaving the box, so the test does not depend on real
    // window focus. The text matches no entry, so the last valid name must return and the worn
    // piece stays.
    Q_EMIT legs->lineEdit()->editingFinished();
    QCOMPARE(legs->currentText(), QStringLiteral("Rathalos Greaves"));
}

void TestArmorView::oneOrderOfPieces()
{
    // Head, Body, Arms, Waist, Legs: left to right, then top to bottom, in
    // the grid of the selected look and down the transmog preview; each
    // Apply button names its piece as the card and the messages do.
    Window t;
    // Lets pending layout work finish; before that the widgets may not be at their final
    // positions.
    QApplication::processEvents();
    const QList<QLabel *> grid{t.ui->labelAddHead, t.ui->labelAddBody, t.ui->labelAddArm, t.ui->labelAddWst,
                               t.ui->labelAddLeg};
    // Tells whether a comes before b in reading order. Positions are mapped to the window because
    // the widgets may have different parents. Tops up to 20 pixels apart count as one row, where x
    // decides: tops 100 and 115 share a row, while 100 and 130 are two rows with the first one
    // earlier.
    const auto reading = [&t](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(t.w.get(), QPoint(0, 0)), pb = b->mapTo(t.w.get(), QPoint(0, 0));
        return pa.y() < pb.y() - 20 || (std::abs(pa.y() - pb.y()) <= 20 && pa.x() < pb.x());
    };
    for (int i = 1; i < grid.size(); ++i)
        QVERIFY2(reading(grid.at(i - 1), grid.at(i)), qPrintable(grid.at(i)->objectName()));
    const QList<QComboBox *> boxes{t.ui->comboBoxTHead, t.ui->comboBoxTBody, t.ui->comboBoxTArm,
                                   t.ui->comboBoxTWst, t.ui->comboBoxTLeg};
    for (int i = 1; i < boxes.size(); ++i)
        QVERIFY2(reading(boxes.at(i - 1), boxes.at(i)), qPrintable(boxes.at(i)->objectName()));
    const QList<QPushButton *> buttons{t.ui->pushButtonApplyHead, t.ui->pushButtonApplyBody,
                                       t.ui->pushButtonApplyArm, t.ui->pushButtonApplyWst,
                                       t.ui->pushButtonApplyLeg};
    // Pairs the buttons with shownOrder by position, so both lists must keep the same order.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->text(), QStringLiteral("Apply ") + gw::pieceLabel(shownOrder.at(i)));
}

void TestArmorView::mainActionIsClear()
{
    // Transmog is the default, Enter presses the button that has the focus,
    // and the look list has the focus at start.
    Window t(writeAlloyImages);
    // Asks the window for its focus widget, which is known even while the window itself is not
    // active.
    QCOMPARE(t.w->focusWidget(), static_cast<QWidget *>(t.ui->listWidgetArmors));
    QVERIFY(t.ui->commandLinkButtonTransmog->isDefault());
    QVERIFY(!t.ui->commandLinkButtonDeleteAll->isDefault());
    QVERIFY(t.ui->commandLinkButtonDeleteAll->styleSheet().contains(QStringLiteral("#a11b12")));
    QVERIFY(t.ui->commandLinkButtonTransmog->styleSheet().contains(QStringLiteral(":focus")));
    // Apart: the destructive button keeps a gap from the others.
    const int gap = t.ui->commandLinkButtonDeleteAll->geometry().top()
                    - t.ui->commandLinkButtonClearTransmogPreview->geometry().bottom();
    QVERIFY2(gap >= 14, qPrintable(QString::number(gap)));

    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.chosen(), everyPiece(QStringLiteral("set:Alloy")));
    t.ui->commandLinkButtonClearTransmogPreview->setFocus();
    // Transmog is the default button, so a Return passed on to it would leave the choice in place.
    // The emptied slots prove that the focused button was pressed instead.
    QTest::keyClick(t.ui->commandLinkButtonClearTransmogPreview, Qt::Key_Return);
    QCOMPARE(t.chosen(), everyPiece(QString()));
    // Enter presses Delete All too; with nothing installed it says so and asks nothing.
    t.ui->commandLinkButtonDeleteAll->setFocus();
    // Key_Enter is the keypad's key and Key_Return the main one; between them the two presses
    // cover both.
    QTest::keyClick(t.ui->commandLinkButtonDeleteAll, Qt::Key_Enter);
    QCOMPARE(t.answerer->questions, QStringList());
    QCOMPARE(t.answerer->messages, QStringList{"No armor looks are installed, so there is nothing to remove."});
}

void TestArmorView::ownPictureOfALook()
{
    // A picture dropped on a piece of the selected look is kept under the
    // look's picture name beside the program's pictures and shown at once;
    // a piece the look lacks takes none.
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Barnos α")));
    const QString source = t.env.root + QStringLiteral("/mine.png");
    QVERIFY(writeImage(source, 300, 300, cyan));
    // The events below keep only a pointer to this object, so it has to outlive them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source)});
    // A drop event starts out ignored, so isAccepted() becomes true only if a handler takes it.
    QDragEnterEvent onLacking(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelAddHead, &onLacking);
    QVERIFY(!onLacking.isAccepted());
    // The same refusal is checked without drag and drop, so the rule also holds for a direct call
    // with this label.
    QVERIFY(!t.armors()->useOwnPicture(t.ui->labelAddHead, source));

    // A new event is used for the body, so its accepted state owes nothing to the first one.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelAddBody, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelAddBody, &drop);
    const gw::ArmorEntry *barnos = t.armors()->catalogue().find(QStringLiteral("set:Barnos α"));
    QVERIFY(barnos);
    const QString kept = t.env.app + QStringLiteral("/armors/") + barnos->pieceImageFileName(Piece::Body);
    QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
    // The setup gave this piece an orange picture; cyan without selecting the look again shows
    // that the new one is used at once.
    QCOMPARE(shownColor(t.ui->labelAddBody), cyan);
    QCOMPARE(shownPixmap(t.ui->labelAddBody).size(), QSize(144, 144));
    t.ui->pushButtonApplyBody->click();
    // The transmog preview shows the new picture as well, not only the frame it was dropped on.
    QCOMPARE(shownColor(t.ui->labelUsedBody), cyan);
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestArmorView::chosenLooksShowUncropped()
{
    // Looks are shown at up to 128 x 128; each label is big enough for that.
    Window t([](TestEnv &env) {
        const QString a = env.app + QStringLiteral("/armors/");
        // Square pictures larger than the slots need the full 128 pixels in both directions, the
        // most a label has to hold.
        for (const char *piece : {"Helm", "Mail", "Vambraces", "Coil", "Greaves"})
            writeImage(a + QStringLiteral("Rathalos_%1_female.png").arg(QLatin1String(piece)), 256, 256, blue);
    });
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Rathalos")));
    t.ui->pushButtonApplyAllArmor->click();
    // The labels get their final sizes from the layout, so pending events are handled before the
    // room is measured.
    QApplication::processEvents();
    for (QLabel *l : t.chosenLabels()) {
        const QSize shown = shownPixmap(l).size();
        QCOMPARE(shown, QSize(128, 128));
        const QSize room = l->contentsRect().size();
        QVERIFY2(room.width() >= shown.width() && room.height() >= shown.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3 for a %4 x %5 picture")
                                .arg(l->objectName())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(shown.width())
                                .arg(shown.height())));
    }
}

void TestArmorView::genderButtonsChangeNoPreview()
{
    Window t(writeAlloyImages);
    QVERIFY(selectListItem(t.ui->listWidgetArmors, QStringLiteral("Alloy")));
    t.ui->pushButtonApplyHead->click();
    // Taken while the gender chosen at start still applies, as the reference for both comparisons.
    const QImage head = shownPixmap(t.ui->labelAddHead).toImage();
    const QImage used = shownPixmap(t.ui->labelUsedHead).toImage();
    t.ui->radioButtonMale->click();
    QVERIFY(t.ui->radioButtonMale->isChecked());
    QVERIFY(!t.armors()->female());
    QCOMPARE(shownPixmap(t.ui->labelAddHead).toImage(), head);
    QCOMPARE(shownPixmap(t.ui->labelUsedHead).toImage(), used);
    // Selecting another look and coming back draws the preview again with male chosen. Without
    // this step the test would only show that the click itself changes nothing.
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
    // Makes sure that no item is current, whatever the refill left. The two clicks below must then
    // cope with a null current item and leave the five slots without a look.
    t.ui->listWidgetArmors->setCurrentItem(nullptr);
    t.ui->pushButtonApplyHead->click();
    t.ui->pushButtonApplyAllArmor->click();
    QCOMPARE(t.chosen(), everyPiece(QString()));
}

// Provides main() with the QApplication the widgets need. The class with Q_OBJECT is defined in
// this source file, so its generated .moc file has to be included here for the meta-object code to
// be linked in.
QTEST_MAIN(TestArmorView)
#include "tst_armorview.moc"
