#ifndef DEFERREDICON_H
#define DEFERREDICON_H

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon that is made only when something draws it or asks for its pixels. The menu
// bar asks the style for the icon of its overflow button when it is built, and the
// style reads it from picture files, loading every image plugin; in a window whose
// menus fit, that button is never shown.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
#else
    void virtual_hook(int id, void *data) override;
#endif

    // Whether the icon has been made yet.
    bool isMade() const;

private:
    const QIcon &icon();
    bool madeNull() const;

    std::function<QIcon()> make;
    QIcon made;
    bool hasMade = false;
};

#endif // DEFERREDICON_H
