#ifndef GARBWRIGHT_WINDOWFIXTURE_H
#define GARBWRIGHT_WINDOWFIXTURE_H

#include "mainwindow/mainwindow.h"
#include "testenv.h"
#include "ui_mainwindow.h"

#include <memory>

// A shown main window on a fresh TestEnv: both folder settings complete and the
// placeholders written, then `prepare` (fixture folders, settings), then the
// window, with an answerer for its message boxes.
struct WindowFixture
{
    TestEnv env;
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<MainWindow> w;
    Ui::MainWindow *ui = nullptr;

    template <typename Prepare>
    explicit WindowFixture(Prepare prepare)
    {
        env.setCompleteFolders();
        env.writePlaceholders();
        prepare(env);
        answerer = std::make_unique<ModalAnswerer>();
        w = std::make_unique<MainWindow>();
        ui = w->form();
        w->show();
    }
    WindowFixture()
        : WindowFixture([](TestEnv &) {})
    {
    }
};

#endif
