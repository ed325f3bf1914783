#include "packlabels.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString LabelsKey = QStringLiteral("labels");

} // namespace

QString PackLabels::sidecarPath(const QString &recordingPath)
{
    return recordingPath + QLatin1String(".json");
}

QMap<int, QString> PackLabels::read(const QString &recordingPath)
{
    QMap<int, QString> labels;
    QFile file(sidecarPath(recordingPath));
    if (!file.open(QIODevice::ReadOnly))
        return labels;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject byProcess = object.value(LabelsKey).toObject();
    for (auto it = byProcess.constBegin(); it != byProcess.constEnd(); ++it) {
        bool ok = false;
        const int process = it.key().toInt(&ok);
        const QString label = it.value().toString().trimmed();
        if (ok && process > 0 && !label.isEmpty())
            labels.insert(process, label);
    }
    return labels;
}

bool PackLabels::write(const QString &recordingPath, int process, const QString &label)
{
    QMap<int, QString> labels = read(recordingPath);
    if (label.trimmed().isEmpty())
        labels.remove(process);
    else
        labels.insert(process, label.trimmed());
    const QString path = sidecarPath(recordingPath);
    if (labels.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    QJsonObject byProcess;
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
        byProcess.insert(QString::number(it.key()), it.value());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject {{LabelsKey, byProcess}}).toJson());
    return file.commit();
}
