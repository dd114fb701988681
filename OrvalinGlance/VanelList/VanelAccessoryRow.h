/*
 * A row widget whose name, icon and name visibility are fixed by its constructors and only read
 * afterwards.
 */
#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>
#include <QWidget>

// A compact row: a vanel's icon and, when asked, its name.
class VanelAccessoryRow final : public QWidget {
    Q_OBJECT

public:
    VanelAccessoryRow(QString name, QString iconSystemName, bool showsName, QWidget* parent = nullptr);
    VanelAccessoryRow(const Vanel& vanel, bool showsName, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    const QString& iconSystemName() const { return m_iconSystemName; }
    bool showsName() const { return m_showsName; }

private:
    // Kept even when the row does not show it, as it also serves as the accessible name.
    QString m_name;
    QString m_iconSystemName;
    bool m_showsName;
};
