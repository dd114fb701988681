#pragma once

#include <QDBusArgument>
#include <QMetaType>
#include <QString>

#include <QList>

// One prompt offered to voice tools and scripts: the vanel's id in upper-case
// hyphenated form and the name the user sees.
struct PromptEntity {
    QString id;
    QString name;

    bool operator==(const PromptEntity&) const = default;

    // Registers the types the prompts' methods exchange: once, by the app
    // that offers them and by a client that reads the answers.
    static void registerTypes();
};

using PromptEntities = QList<PromptEntity>;

// On the bus a prompt is the structure (ss), a list of them a(ss).
QDBusArgument& operator<<(QDBusArgument& argument, const PromptEntity& entity);
const QDBusArgument& operator>>(const QDBusArgument& argument, PromptEntity& entity);

Q_DECLARE_METATYPE(PromptEntity)
Q_DECLARE_METATYPE(PromptEntities)
