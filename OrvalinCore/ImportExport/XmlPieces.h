#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// Cuts XML text that arrives in pieces of any size into pieces that end just
// after a ">", so that a reader of whole tags can take each as it comes: no
// tag, character reference or surrogate pair is cut. A run of text so long
// that no ">" comes is cut anyway, before its last "<" or "&".
class XmlPieces {
public:
    using Take = std::function<bool(const QString& piece)>;

    // The longest piece handed on without a ">" in it.
    static constexpr qsizetype longestWithoutTagEnd = 1024 * 1024;

    // False as soon as `take` answers false: the reader has had enough.
    bool add(QStringView text, const Take& take);
    // Hands on what is left.
    bool finish(const Take& take);

private:
    bool handOn(qsizetype end, const Take& take);

    QString m_pending;
};
