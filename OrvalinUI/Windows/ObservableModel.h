#pragma once

#include <QObject>

#include <utility>

// A window's observable state: every write of a published field announces
// itself before the value is stored and again after, without comparing it
// with the old value, so a view redraws on every write. Main thread only.
class ObservableModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Sent before every write of a published field.
    void objectWillChange();
    // Sent after every write of a published field.
    void changed();

protected:
    template <class T>
    void publish(T& field, T value)
    {
        emit objectWillChange();
        field = std::move(value);
        emit changed();
    }
};
