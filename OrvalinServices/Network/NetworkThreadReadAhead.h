#pragma once

#include <QObject>

// Gives Qt's network thread a reply's read-ahead the moment the request
// exists there, for every request started while this is alive.
//
// Qt hands the read-ahead to that thread as a queued call after the start,
// and the thread drops it when it comes before the request, or takes it late
// when the app's thread is held up between the start and the call; from a
// fast plain-HTTP peer the thread has by then read the whole reply in one
// pass, however long. Where Qt's inner names differ from those relied on
// here, nothing is changed and the queued call alone remains.
class NetworkThreadReadAhead : public QObject {
public:
    explicit NetworkThreadReadAhead(qint64 bytes);
    ~NetworkThreadReadAhead() override;
    NetworkThreadReadAhead(const NetworkThreadReadAhead&) = delete;
    NetworkThreadReadAhead& operator=(const NetworkThreadReadAhead&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const qint64 m_bytes;
};
