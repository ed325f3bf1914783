/*
 * Turns a Markdown description of MQTT topics into Topic records, then judges published payloads
 * against them. load() walks the file once, line by line. It keeps the current variant heading,
 * whether a field or entity table is open, and whether a fenced example is being collected, and
 * each recognised line fills the Topic appended last. check() finds the first Topic whose pattern
 * matches a concrete name and requires a listed entity for Home Assistant config topics. It then
 * hands the payload to checkPayload(), which flattens JSON into paths and compares them with the
 * documented fields in both directions.
 */
#ifndef MQTTCONTRACT_H
#define MQTTCONTRACT_H

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

// docs/mqtt.md read as a test reads it: each "## `TOPIC`" section with its QoS and
// retain flag, its "Payload:" line (JSON, JSON or empty, one of the `values`, or
// text), its field tables (one per "### `event`" variant of the event topic) with
// each field's type, and its examples; and the Home Assistant entities. A payload is
// checked against it: every field documented, every field that is not optional
// there, each of the documented type.
class MqttContract
{
public:
    struct Field
    {
        QString type;
        // True when the type cell mentions "optional"; such a field may be absent without an
        // error.
        bool optional;
    };
    using Fields = QMap<QString, Field>;

    struct Topic
    {
        QString name;
        QRegularExpression pattern;
        // -1 until a "QoS N, ..." line is seen; only the first such line in a section is taken, so
        // later prose mentioning QoS does not override it.
        int qos = -1;
        bool retained = false;
        bool json = false;
        bool emptyAllowed = false;
        // When non-empty, the payload must equal one of these texts exactly, and no JSON check
        // follows.
        QStringList choices;
        // By the value of "event"; "" for a topic with one kind of payload.
        QMap<QString, Fields> variants;
        // Each fenced block as the variant heading in force when it appeared, and its trimmed
        // text.
        QList<QPair<QString, QByteArray>> examples;
    };

    // False when the file can't be opened or no "## `...`" heading was found; lines before the
    // first such heading are ignored.
    bool load(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QString variant;
        bool fieldTable = false;
        bool entityTable = false;
        QString example;
        bool inExample = false;
        for (const QString &line : lines) {
            // Inside a fence every line is example text, so nothing in it can start a section or a
            // table; the closing fence attaches the example to the latest topic.
            if (inExample) {
                if (line.startsWith(QLatin1String("```"))) {
                    inExample = false;
                    topics.last().examples.append({variant, example.trimmed().toUtf8()});
                } else {
                    example += line + QLatin1Char('\n');
                }
                continue;
            }
            const QString quoted = firstQuoted(line);
            // A level-two heading closes tables and the variant even without a backquoted name,
            // but then starts no topic, so following lines keep filling the previous topic.
            if (line.startsWith(QLatin1String("## "))) {
                variant.clear();
                fieldTable = entityTable = false;
                if (!quoted.isEmpty())
                    topics.append(topicNamed(quoted));
                continue;
            }
            if (topics.isEmpty())
                continue;
            Topic &topic = topics.last();
            if (line.startsWith(QLatin1String("### ")))
                variant = quoted;
            else if (line.startsWith(QLatin1String("```")) && line.size() > 3) {
                inExample = true;
                example.clear();
            } else if (line.startsWith(QLatin1String("| Field |")))
                fieldTable = true;
            else if (line.startsWith(QLatin1String("| Component |")))
                entityTable = true;
            else if (!line.startsWith(QLatin1Char('|')))
                fieldTable = entityTable = false;
            // This chain runs after the structural one, yet a table's header row never counts as a
            // field: it starts with "| Field |", not "| `".
            if (line.startsWith(QLatin1String("Payload:")))
                takePayloadLine(line, &topic);
            else if (topic.qos < 0 && line.contains(QLatin1String("QoS ")))
                takeDelivery(line, &topic);
            else if (fieldTable && line.startsWith(QLatin1String("| `")))
                takeField(line, &topic.variants[variant]);
            else if (entityTable && line.startsWith(QLatin1String("| `")))
                entities << cells(line).mid(0, 2).join(QLatin1Char('/')).remove(QLatin1Char('`'));
        }
        return !topics.isEmpty();
    }

    // The first match in document order wins, so a placeholder topic listed before a more specific
    // one shadows it.
    const Topic *topicOf(const QString &name) const
    {
        for (const Topic &topic : topics) {
            if (topic.pattern.match(name).hasMatch())
                return &topic;
        }
        return nullptr;
    }

    // Empty when the payload is as documented, else what is not.
    QString check(const QString &name, const QByteArray &payload) const
    {
        const Topic *topic = topicOf(name);
        if (!topic)
            return name + QStringLiteral(" is not in docs/mqtt.md");
        // For homeassistant/COMPONENT/X/OBJECT/config the entity is component and object; cell ids
        // are folded, so homeassistant/sensor/d/cell_12/config becomes "sensor/cell_N".
        if (name.startsWith(QLatin1String("homeassistant/"))
            && name.endsWith(QLatin1String("/config"))) {
            const QString entity = name.section(QLatin1Char('/'), 1, 1) + QLatin1Char('/')
                + name.section(QLatin1Char('/'), 3, 3)
                      .replace(QRegularExpression(QStringLiteral("^cell_\\d+$")),
                          QStringLiteral("cell_N"));
            if (!entities.contains(entity))
                return QStringLiteral("the entity %1 is not listed").arg(entity);
        }
        return checkPayload(*topic, payload);
    }

    static QString checkPayload(const Topic &topic, const QByteArray &payload)
    {
        // Emptiness is judged first, then the choice list; only JSON topics get their fields
        // checked, and any other non-empty text passes.
        if (payload.isEmpty())
            return topic.emptyAllowed ? QString() : QStringLiteral("an empty payload");
        if (!topic.choices.isEmpty())
            return topic.choices.contains(QString::fromUtf8(payload))
                ? QString()
                : QStringLiteral("'%1' is none of %2")
                      .arg(QString::fromUtf8(payload), topic.choices.join(QLatin1Char(',')));
        if (!topic.json)
            return QString();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
        if (!document.isObject())
            return QStringLiteral("no JSON object: ") + error.errorString();
        const QJsonObject object = document.object();
        // A table under no variant heading applies to every payload; otherwise "event" selects the
        // table, and a missing or non-string event gives "", which is then reported as
        // undocumented.
        const QString variant = topic.variants.contains(QString())
            ? QString()
            : object.value(QStringLiteral("event")).toString();
        if (!topic.variants.contains(variant))
            return QStringLiteral("no fields documented for '%1'").arg(variant);
        return checkObject(object, topic.variants.value(variant));
    }

    QList<Topic> topics;
    // "sensor/pack_voltage", "sensor/cell_N" ...
    QStringList entities;

private:
    static QString firstQuoted(const QString &line)
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("`([^`]+)`")).match(line);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    static QStringList cells(const QString &line)
    {
        QStringList all = line.split(QLatin1Char('|'));
        // Drops the pieces outside the outer pipes: "| a | b |" splits into "", " a ", " b ", "",
        // and only a and b are kept.
        all = all.mid(1, all.size() - 2);
        for (QString &cell : all)
            cell = cell.trimmed();
        return all;
    }

    static Topic topicNamed(const QString &name)
    {
        Topic topic;
        topic.name = name;
        // Escaping first makes every other character literal; each placeholder then matches
        // exactly one level, so a/NAME/b accepts a/x/b but not a/x/y/b.
        QString pattern = QRegularExpression::escape(name);
        for (const char *placeholder : {"NAME", "COMPONENT", "FIELD"})
            pattern.replace(QLatin1String(placeholder), QStringLiteral("[^/]+"));
        topic.pattern = QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
        return topic;
    }

    static void takeDelivery(const QString &line, Topic *topic)
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("QoS (\\d), (not )?retained")).match(line);
        if (!match.hasMatch())
            return;
        topic->qos = match.captured(1).toInt();
        // Group 2 captures "not "; an empty capture means retained.
        topic->retained = match.captured(2).isEmpty();
    }

    static void takePayloadLine(const QString &line, Topic *topic)
    {
        // These are plain substring tests on the whole line; with "one of", every backquoted text
        // on the line becomes a choice.
        topic->json = line.contains(QLatin1String("JSON"));
        topic->emptyAllowed = line.contains(QLatin1String("or empty"));
        if (line.contains(QLatin1String("one of"))) {
            auto matches = QRegularExpression(QStringLiteral("`([^`]+)`")).globalMatch(line);
            while (matches.hasNext())
                topic->choices << matches.next().captured(1);
        }
    }

    static void takeField(const QString &line, Fields *fields)
    {
        const QStringList row = cells(line);
        QString type = row.value(1);
        // The whole type cell is kept, e.g. "integer, optional", because hasType matches on its
        // start and on "or null".
        const bool optional = type.contains(QLatin1String("optional"));
        fields->insert(QString(row.value(0)).remove(QLatin1Char('`')), {type, optional});
    }

    // Nested objects give parent.child and objects inside arrays give parent[].child; all elements
    // share one path, so the last element's value is the one kept.
    static void flatten(
        const QJsonObject &object, const QString &prefix, QMap<QString, QJsonValue> *paths)
    {
        for (auto field = object.begin(); field != object.end(); ++field) {
            const QString path = prefix + field.key();
            paths->insert(path, field.value());
            if (field.value().isObject())
                flatten(field.value().toObject(), path + QLatin1Char('.'), paths);
            for (const QJsonValue &element : field.value().toArray()) {
                if (element.isObject())
                    flatten(element.toObject(), path + QStringLiteral("[]."), paths);
            }
        }
    }

    static bool isInteger(const QJsonValue &value)
    {
        // JSON numbers are doubles, so 3.0 counts as an integer and 3.5 doesn't.
        return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
    }

    static bool hasType(const QJsonValue &value, const QString &type)
    {
        // null is accepted only where the type says "or null", whatever its base type.
        if (value.isNull())
            return type.contains(QLatin1String("or null"));
        if (type.startsWith(QLatin1String("array"))) {
            if (!value.isArray())
                return false;
            // The element type is the text after "of " up to a comma, so "array of number,
            // optional" gives "number"; an empty array passes, and other element types go
            // unchecked.
            const QString of
                = type.section(QLatin1String("of "), 1).section(QLatin1Char(','), 0, 0);
            for (const QJsonValue &element : value.toArray()) {
                if ((of.startsWith(QLatin1String("number")) && !element.isDouble())
                    || (of.startsWith(QLatin1String("string")) && !element.isString())
                    || (of.startsWith(QLatin1String("object")) && !element.isObject()))
                    return false;
            }
            return true;
        }
        if (type.startsWith(QLatin1String("integer")))
            return isInteger(value);
        if (type.startsWith(QLatin1String("number")))
            return value.isDouble();
        if (type.startsWith(QLatin1String("string")))
            return value.isString();
        if (type.startsWith(QLatin1String("boolean")))
            return value.isBool();
        if (type.startsWith(QLatin1String("object")))
            return value.isObject();
        return false;
    }

    static QString checkObject(const QJsonObject &object, const Fields &fields)
    {
        QMap<QString, QJsonValue> paths;
        flatten(object, QString(), &paths);
        // Every key present, nested ones included, must be documented with a matching type.
        for (auto path = paths.cbegin(); path != paths.cend(); ++path) {
            if (!fields.contains(path.key()))
                return QStringLiteral("the field %1 is not documented").arg(path.key());
            if (!hasType(path.value(), fields.value(path.key()).type))
                return QStringLiteral("the field %1 is no %2")
                    .arg(path.key(), fields.value(path.key()).type);
        }
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            // The elements' fields are wanted where the array has elements.
            const QString array = field.key().section(QStringLiteral("[]."), 0, 0);
            // Take "cells[].v": it is wanted only when "cells" holds at least one element, so an
            // absent or empty array excuses it, while a field without "[]." is always wanted.
            const bool wanted = array == field.key() || !paths.value(array).toArray().isEmpty();
            if (!field.value().optional && wanted && !paths.contains(field.key()))
                return QStringLiteral("the field %1 is missing").arg(field.key());
        }
        return QString();
    }
};

#endif // MQTTCONTRACT_H
