/*
 * Gives a widget test a running main window on a throwaway world, plus typed pointers to its
 * widgets. WindowFixture prepares folders and settings, starts the modal answerer, builds the
 * window, and then has WindowWidgets look the widgets up by object name once they exist. The order
 * of both the constructor body and the members matters: the first decides what the window finds at
 * its start, the second what outlives it at the end.
 */
#ifndef GARBWRIGHT_WINDOWFIXTURE_H
#define GARBWRIGHT_WINDOWFIXTURE_H

#include "gui/armorpage.h"
#include "gui/mainwindow.h"
#include "gui/weaponpage.h"
#include "testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

// The window's widgets, found by their object names (the names translations,
// settings and tests rely on). A missing or renamed widget stops the test.
struct WindowWidgets
{
    // Looks a widget up by class and object name. A widget with the right name but another class
    // counts as missing, and qFatal() ends the whole test program rather than failing one check.
    template <typename T>
    static T *find(const QObject *window, const char *name)
    {
        // findChild() searches the full tree below the window, so a widget is found however deeply
        // layouts and pages nest it.
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The window has no %s named \"%s\"", T::staticMetaObject.className(), name);
        return found;
    }

    // The macro uses one word as both member and object name: GW_WIDGET(QLabel, label) becomes
    // label(find<QLabel>(w, "label")). Renaming a widget therefore means renaming its member, and
    // a new widget needs a line here and a declaration below, in the same order.
    explicit WindowWidgets(const QObject *w)
#define GW_WIDGET(type, name) name(find<type>(w, #name))
        : GW_WIDGET(QComboBox, comboBoxType)
        , GW_WIDGET(QComboBox, comboBoxArmorType)
        , GW_WIDGET(QComboBox, comboBoxWeaponType)
        , GW_WIDGET(QMenu, menuLanguage)
        , GW_WIDGET(QLineEdit, lineEditMhwFolder)
        , GW_WIDGET(QToolButton, toolButtonMhwFolder)
        , GW_WIDGET(QLineEdit, lineEditExtracted)
        , GW_WIDGET(QToolButton, toolButtonExtracted)
        , GW_WIDGET(QWidget, widgetArmors)
        , GW_WIDGET(QListWidget, listWidgetArmors)
        , GW_WIDGET(QLabel, labelFullArmorPreview)
        , GW_WIDGET(QLabel, labelAddHead)
        , GW_WIDGET(QLabel, labelAddBody)
        , GW_WIDGET(QLabel, labelAddArm)
        , GW_WIDGET(QLabel, labelAddWst)
        , GW_WIDGET(QLabel, labelAddLeg)
        , GW_WIDGET(QPushButton, pushButtonApplyAllArmor)
        , GW_WIDGET(QPushButton, pushButtonApplyHead)
        , GW_WIDGET(QPushButton, pushButtonApplyBody)
        , GW_WIDGET(QPushButton, pushButtonApplyArm)
        , GW_WIDGET(QPushButton, pushButtonApplyWst)
        , GW_WIDGET(QPushButton, pushButtonApplyLeg)
        , GW_WIDGET(QComboBox, comboBoxTargetedArmor)
        , GW_WIDGET(QRadioButton, radioButtonMale)
        , GW_WIDGET(QRadioButton, radioButtonFemale)
        , GW_WIDGET(QCheckBox, checkBoxSwapGender)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonTransmog)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonClearTransmogPreview)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonDeleteAll)
        , GW_WIDGET(QPushButton, pushButtonHTU)
        , GW_WIDGET(QLabel, label)
        , GW_WIDGET(QLabel, labelInfo)
        , GW_WIDGET(QLabel, labelTrCredit)
        , GW_WIDGET(QLabel, labelUsedHead)
        , GW_WIDGET(QLabel, labelUsedBody)
        , GW_WIDGET(QLabel, labelUsedArm)
        , GW_WIDGET(QLabel, labelUsedWst)
        , GW_WIDGET(QLabel, labelUsedLeg)
        , GW_WIDGET(QComboBox, comboBoxTHead)
        , GW_WIDGET(QComboBox, comboBoxTBody)
        , GW_WIDGET(QComboBox, comboBoxTArm)
        , GW_WIDGET(QComboBox, comboBoxTWst)
        , GW_WIDGET(QComboBox, comboBoxTLeg)
        , GW_WIDGET(QWidget, widgetWeapons)
        , GW_WIDGET(QComboBox, comboBoxSelectedWeapon)
        , GW_WIDGET(QComboBox, comboBoxTargetedWeapon)
        , GW_WIDGET(QComboBox, comboBoxSelectedHilt)
        , GW_WIDGET(QComboBox, comboBoxTargetedHilt)
        , GW_WIDGET(QLabel, labelMainWeaponPreview)
        , GW_WIDGET(QLabel, labelTargetWeaponPreview)
        , GW_WIDGET(QLabel, labelMainHiltPreview)
        , GW_WIDGET(QLabel, labelTargetHiltPreview)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonTransmogWeapon)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonTransmogHilt)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonHTUWT)
        , GW_WIDGET(QCommandLinkButton, commandLinkButtonDeleteAppliedW)
        , GW_WIDGET(QCheckBox, checkBoxNCSwap)
        , GW_WIDGET(QGroupBox, groupBox_9)
        , GW_WIDGET(QLabel, label_9)
#undef GW_WIDGET
    {
    }

    // Borrowed pointers: the window owns the widgets, so none of these may be used after it is
    // destroyed.
    QComboBox *comboBoxType, *comboBoxArmorType, *comboBoxWeaponType;
    QMenu *menuLanguage;
    QLineEdit *lineEditMhwFolder;
    QToolButton *toolButtonMhwFolder;
    QLineEdit *lineEditExtracted;
    QToolButton *toolButtonExtracted;

    QWidget *widgetArmors;
    QListWidget *listWidgetArmors;
    QLabel *labelFullArmorPreview, *labelAddHead, *labelAddBody, *labelAddArm, *labelAddWst, *labelAddLeg;
    QPushButton *pushButtonApplyAllArmor, *pushButtonApplyHead, *pushButtonApplyBody, *pushButtonApplyArm,
        *pushButtonApplyWst, *pushButtonApplyLeg;
    QComboBox *comboBoxTargetedArmor;
    QRadioButton *radioButtonMale, *radioButtonFemale;
    QCheckBox *checkBoxSwapGender;
    QCommandLinkButton *commandLinkButtonTransmog, *commandLinkButtonClearTransmogPreview,
        *commandLinkButtonDeleteAll;
    QPushButton *pushButtonHTU;
    QLabel *label, *labelInfo, *labelTrCredit;
    QLabel *labelUsedHead, *labelUsedBody, *labelUsedArm, *labelUsedWst, *labelUsedLeg;
    QComboBox *comboBoxTHead, *comboBoxTBody, *comboBoxTArm, *comboBoxTWst, *comboBoxTLeg;

    QWidget *widgetWeapons;
    QComboBox *comboBoxSelectedWeapon, *comboBoxTargetedWeapon, *comboBoxSelectedHilt, *comboBoxTargetedHilt;
    QLabel *labelMainWeaponPreview, *labelTargetWeaponPreview, *labelMainHiltPreview, *labelTargetHiltPreview;
    QCommandLinkButton *commandLinkButtonTransmogWeapon, *commandLinkButtonTransmogHilt, *commandLinkButtonHTUWT,
        *commandLinkButtonDeleteAppliedW;
    QCheckBox *checkBoxNCSwap;
    QGroupBox *groupBox_9;
    QLabel *label_9;
};

// A shown main window on a fresh TestEnv: both folder settings complete and the
// placeholders written, then `prepare` (fixture folders, settings), then the
// window, with an answerer for its message boxes.
struct WindowFixture
{
    // Members are destroyed in reverse order: the lookups go first, then the window, then the
    // answerer, and the temporary folders last. The window thus never outlives the files it uses,
    // and a box it opened while closing could still be answered.
    TestEnv env;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<WindowWidgets> widgets;
    // Shorthand for widgets.get(), which keeps ownership; null until the constructor has built the
    // window.
    WindowWidgets *ui = nullptr;

    template <typename Prepare>
    explicit WindowFixture(Prepare prepare)
    {
        // Complete folder settings come first, so that the start shows no message unless prepare
        // changes them.
        env.setCompleteFolders();
        env.writePlaceholders();
        // Runs before the window exists, so what it writes is in place for the window's
        // constructor; it can also override the settings made above.
        prepare(env);
        // Must exist before the window, or a modal box opened in the window's constructor would
        // block the test with nothing to close it.
        answerer = std::make_unique<ModalAnswerer>();
        w = std::make_unique<MainWindow>();
        // The pages at full size, as on a desktop screen: the offscreen
        // screen is a small one, on which the window starts them compact.
        w->armorPage()->setCompact(false);
        w->weaponPage()->setCompact(false);
        // Possible only now, since the lookup stops the program on a widget that has not been
        // created.
        widgets = std::make_unique<WindowWidgets>(w.get());
        ui = widgets.get();
        w->show();
    }
    // Delegates with a prepare step that does nothing, so both constructors share one start
    // sequence.
    WindowFixture()
        : WindowFixture([](TestEnv &) {})
    {
    }

    // Both pages belong to the window; the pointers end with it.
    ArmorPage *armors() const { return w->armorPage(); }
    WeaponPage *weapons() const { return w->weaponPage(); }
};

#endif
