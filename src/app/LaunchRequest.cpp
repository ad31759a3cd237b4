#include "app/LaunchRequest.h"

#include <QStringDecoder>
#include <QtEndian>

namespace app::LaunchRequest {

QByteArray encode(const QStringList& arguments) {
    const QByteArray payload = arguments.join(QChar(u'\0')).toUtf8();
    QByteArray request(kHeaderBytes, '\0');
    qToBigEndian(static_cast<quint32>(payload.size()), request.data());
    return request + payload;
}

Decoded decode(const QByteArray& received) {
    if (received.size() < kHeaderBytes) {
        return {};
    }
    const quint32 length = qFromBigEndian<quint32>(received.constData());
    if (length > kMaxPayloadBytes) {
        return {Status::Refused, {}};
    }
    const qsizetype total = kHeaderBytes + qsizetype(length);
    if (received.size() < total) {
        return {};
    }
    if (received.size() > total) {
        return {Status::Refused, {}};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(received.mid(kHeaderBytes));
    if (utf8.hasError()) {
        return {Status::Refused, {}};
    }
    return {Status::Complete, text.isEmpty() ? QStringList() : text.split(QChar(u'\0'))};
}

}  // namespace app::LaunchRequest
