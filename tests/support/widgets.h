#ifndef GARBWRIGHT_TEST_WIDGETS_H
#define GARBWRIGHT_TEST_WIDGETS_H

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStringList>

// What a label shows (a null pixmap when it shows none).
inline QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return label->pixmap();
#else
    return label->pixmap(Qt::ReturnByValue);
#endif
}

// The colour at the centre of what a label shows; invalid when it shows nothing.
inline QColor shownColor(const QLabel *label)
{
    const QPixmap p = shownPixmap(label);
    if (p.isNull())
        return QColor();
    return p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}

inline QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The first line of a message: "Done" for an install or removal that went
// through, whatever lines follow.
inline QString headline(const QString &message)
{
    return message.section(QLatin1Char('\n'), 0, 0);
}

inline QStringList headlines(const QStringList &messages)
{
    QStringList out;
    for (const QString &m : messages)
        out << headline(m);
    return out;
}

// Makes the list item with this text the current, selected one, as a click would.
inline bool selectListItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.first());
    return true;
}

#endif
