#ifndef FORMCHECK_H
#define FORMCHECK_H

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLatin1String>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Finds the widgets and layouts of a form by their object names, for tests.
namespace FormCheck {

// A missing child ends the test program: no check of the form can go on without it.
template<typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s %s in %s", T::staticMetaObject.className(), name,
            qPrintable(parent.objectName()));
    return found;
}

inline QLabel *label(const QObject &parent, const char *name)
{
    return child<QLabel>(parent, name);
}

// The keys Alt reaches in a shown form: what is wrong with them, empty when nothing is.
// Every labelled field and every check box and button has its own letter, and a
// label's letter leads to a field.
inline QStringList mnemonicProblems(const QWidget &form, const QStringList &unmarked = {})
{
    QStringList problems;
    QStringList keys;
    const auto take = [&](const QString &text, const QString &name) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            if (!text.isEmpty() && !unmarked.contains(name))
                problems << name + QLatin1String(" has no mnemonic");
            return;
        }
        if (keys.contains(key.toString()))
            problems << name + QLatin1String(" repeats ") + key.toString();
        keys << key.toString();
    };
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&form))
            continue;
        // The platform names a button box's buttons; where it gives them letters, they
        // are their first ones ("&OK", "&Cancel").
        QString text = button->text();
        if (qobject_cast<QDialogButtonBox *>(button->parent()) && !text.contains(QLatin1Char('&')))
            text.prepend(QLatin1Char('&'));
        take(text, button->objectName() + QLatin1Char(' ') + button->text());
    }
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&form) || !label->buddy())
            continue;
        take(label->text(), label->objectName());
    }
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (!QKeySequence::mnemonic(label->text()).isEmpty() && !label->buddy())
            problems << label->objectName() + QLatin1String(" has a mnemonic but no buddy");
    }
    return problems;
}

} // namespace FormCheck

#endif // FORMCHECK_H
