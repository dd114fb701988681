#pragma once

#include "OrvalinCore/Models/Reports/CrashReport.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

// Turns a picked image into a report's screenshot: a PNG when it fits the
// bound, else JPEGs of falling quality and then falling size until one fits.
class CrashScreenshot {
public:
    // The most image bytes a screenshot may hold, before Base64.
    static constexpr qsizetype maxDecodedBytes = 2 * 1024 * 1024;

    struct Attempt {
        double scale = 1;
        double quality = 0.8;
        bool operator==(const Attempt&) const = default;
    };

    CrashScreenshot() = delete;

    // Nothing when the image is empty or no encoding fits.
    static std::optional<CrashReport::Screenshot> encode(const QImage& image);

    // The JPEG ladder: quality first, down to 0.35, then size by quarters.
    static std::vector<Attempt> jpegAttempts();
    // The size of an attempt: never below 1 on either side.
    static QSize targetSize(const QSize& source, double scale);
    static QByteArray pngData(const QImage& image);
    static QByteArray jpegData(const QImage& image, const QSize& size, double quality);
};
