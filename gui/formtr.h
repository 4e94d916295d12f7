#ifndef GARBWRIGHT_FORMTR_H
#define GARBWRIGHT_FORMTR_H

#include <QCoreApplication>
#include <QString>

// The translation function of the page forms (uic --tr): every text of the
// window, its pages included, is in the one context "MainWindow", which the
// players' translations use.
inline QString gwFormTr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("MainWindow", text, disambiguation);
}

#endif
