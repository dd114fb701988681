#include "OrvalinServices/Network/NetworkThreadReadAhead.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Lives beside the request's delegate on the network thread and sets the
// read-ahead when the delegate takes the request's reply, which is before
// the connection reads a byte of it.
class DelegateWatch : public QObject {
public:
    DelegateWatch(qint64 bytes, QObject* delegate) : QObject(delegate), m_bytes(bytes)
    {
        delegate->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* delegate, QEvent* event) override
    {
        if (event->type() != QEvent::ChildAdded)
            return false;
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (!child || !child->inherits("QHttpNetworkReply"))
            return false;
        delegate->removeEventFilter(this);
        QMetaObject::invokeMethod(delegate, "readBufferSizeChanged", Qt::DirectConnection, Q_ARG(qint64, m_bytes));
        return false;
    }

private:
    const qint64 m_bytes;
};

} // namespace

NetworkThreadReadAhead::NetworkThreadReadAhead(qint64 bytes) : m_bytes(bytes)
{
    QCoreApplication::instance()->installEventFilter(this);
}

NetworkThreadReadAhead::~NetworkThreadReadAhead()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// A request's delegate is made on the app's thread and moved to the network
// thread as the request starts: the one moment it can be watched from here.
bool NetworkThreadReadAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ThreadChange && watched->inherits("QHttpThreadDelegate"))
        new DelegateWatch(m_bytes, watched);
    return false;
}
