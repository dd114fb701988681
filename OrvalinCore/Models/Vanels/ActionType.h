#pragma once

#include "OrvalinCore/Models/Vanels/VanelKind.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QString>

// What choosing a vanel does. Any stored string that names no known action is
// kept as `unknown` and written back unchanged, so vanels made by a later
// version survive a read and a write.
class ActionType {
public:
    enum Case {
        unknown,
        insertTemplate,
        replaceSelection,
        copyToClipboard,
        openURL,
        launchApp,
        runShortcut,
        aiTransform,
        chain,
        group,
    };

    ActionType(Case value = insertTemplate);
    // Never fails: an unrecognised string gives `unknown` carrying it.
    static ActionType fromRawValue(const QString& raw);

    Case value() const { return m_case; }
    QString rawValue() const;
    bool isImplementedInV1() const;
    VanelKind kind() const;

    // Action types are equal when their raw strings are. Two known ones are
    // told by their case, without making the strings: every record written
    // compares its action with the one kept.
    friend bool operator==(const ActionType& a, const ActionType& b)
    {
        if (a.m_case != unknown && b.m_case != unknown)
            return a.m_case == b.m_case;
        return a.rawValue() == b.rawValue();
    }

private:
    Case m_case = insertTemplate;
    QString m_unknownRaw;
};

size_t qHash(const ActionType& type, size_t seed = 0);

template <>
struct JsonCodec<ActionType> {
    static bool read(const JsonElement& e, ActionType& out);
    static void write(JsonWriter& w, const ActionType& v) { w.value(v.rawValue()); }
};
