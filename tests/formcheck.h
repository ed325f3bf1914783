#ifndef FORMCHECK_H
#define FORMCHECK_H

#include <QLabel>
#include <QLatin1String>
#include <QObject>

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

} // namespace FormCheck

#endif // FORMCHECK_H
