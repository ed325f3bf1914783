#ifndef DIALOGABOUT_H
#define DIALOGABOUT_H

#include <QDialog>

namespace Ui {
class DialogAbout;
}

// Names the charger, shows its picture, the maker's and the distributor's web
// addresses and the program version; "Close" accepts it.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget *parent = nullptr);
    ~DialogAbout() override;

private:
    Ui::DialogAbout *ui;
};

#endif // DIALOGABOUT_H
