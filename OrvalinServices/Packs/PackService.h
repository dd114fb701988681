#pragma once

#include "OrvalinServices/Network/HttpResult.h"
#include "OrvalinServices/Packs/PackCatalogue.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QSettings;

// The client of the maker's pack catalogue: plain GETs under one base
// address, "/api/packs" on the maker's site unless the app's defaults name
// another. Replies are outside input: anything over the size bound, or not of
// the record's shape, is `malformed`. Transfers still running when it is
// destroyed are dropped unanswered.
class PackService final : public PackCatalogue {
public:
    static constexpr int requestTimeoutSeconds = 15;
    // A catalogue or a pack is a few kilobytes of text; far more is no pack.
    static constexpr qsizetype maximumReplyBytes = 2 * 1024 * 1024;
    // The app's defaults key that can point the app at another catalogue.
    static const QString baseSettingKey;

    PackService(QUrl base, QNetworkAccessManager& session);

    void catalog(CatalogDone done) override;
    void pack(const QString& id, PackDone done) override;
    QString message(Failure failure) const override;

    const QUrl& base() const { return m_base; }
    // The pack's address: the base with the id as one more path segment.
    QUrl packURL(const QString& id) const;

    static QUrl defaultBase();
    // The defaults' address when it is an http or https one, else the default.
    static QUrl configuredBase(const QSettings& defaults);

    // How a reply reads: 404 is `notFound`, a 200 whose body decodes is the
    // record, a 200 that does not is `malformed`, anything else `offline`.
    static Result<std::vector<PackSummary>> readCatalog(const HttpResult& result);
    static Result<Pack> readPack(const HttpResult& result);

private:
    void get(const QUrl& url, std::function<void(HttpResult)> done);

    QUrl m_base;
    QNetworkAccessManager& m_session;
    // Guards the transfers: they end with this client.
    QObject m_transfers;
};
