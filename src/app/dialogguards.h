#ifndef DIALOGGUARDS_H
#define DIALOGGUARDS_H

#include "processguard.h"

#include <QDialog>

namespace Ui {
class DialogGuards;
}

// The guards of a live process: for each, Off, Warn or Warn and stop, and its limit
// (the cell voltage one per chemistry). Filled from the settings store when built;
// OK writes the guard/ group only when every limit is within its range, otherwise
// the dialog stays open and says so. A chemistry may be Off: its cell voltage is not watched.
class DialogGuards : public QDialog
{
    Q_OBJECT

public:
    explicit DialogGuards(QWidget *parent = nullptr);
    ~DialogGuards() override;

    // The limits as the form shows them now.
    ProcessGuard::Limits limits() const;
    // Shows the cell voltage limit of this chemistry (a Tervox3Data::CellType),
    // such as the charger's; LiPo until then.
    void selectChemistry(int cellType);

public slots:
    void accept() override;

private:
    void setUpRanges();
    void showLimits(const ProcessGuard::Limits &limits);
    void showChemistry(int cellType);
    void keepShownCellVoltage();
    bool allLimitsValid() const;

    Ui::DialogGuards *ui;
    // The per-chemistry limits; one of them is edited at a time.
    int cellVoltages[ProcessGuard::ChemistryCount];
    int shownChemistry = Tervox3Data::LiPo;
};

#endif // DIALOGGUARDS_H
