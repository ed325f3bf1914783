#ifndef DIALOGSETTINGS_H
#define DIALOGSETTINGS_H

#include <QDialog>
#include <QStringList>

class QSettings;

namespace Ui {
class DialogSettings;
}

// The user's choices of charger port (listed or typed), connecting at start, demo mode and
// recording, process recording, user sound and graph time window. Filled from the settings store
// when built and written back only on OK; the only writer of the store.
class DialogSettings : public QDialog
{
    Q_OBJECT

public:
    // Offers the ports present on the machine.
    explicit DialogSettings(QWidget *parent = nullptr);
    // Offers the given discovered port names (as discoverSerialPorts returns them)
    // instead of asking the system.
    explicit DialogSettings(const QStringList &discoveredPorts, QWidget *parent = nullptr);
    ~DialogSettings() override;

public slots:
    // Writes every key, changed or not, and closes the dialog as accepted.
    void accept() override;
    // Closes the dialog as rejected; writes nothing.
    void reject() override;

private:
    void keepStoredValues();
    void showDemoNote();
    void fillPorts(const QStringList &discoveredPorts);
    void load();
    void loadPort(const QSettings &settings);

    Ui::DialogSettings *ui;
    // The stored recording name as read, written back unchanged when it names no
    // recording of the list, so OK never loses it.
    QString storedTestData;
    bool storedDemoMode = false;
};

#endif // DIALOGSETTINGS_H
