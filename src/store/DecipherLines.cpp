#include "store/DecipherLines.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/MemoryPages.h"
#include "store/LineDecipher.h"
#include "store/LineReader.h"
#include "store/ParallelWork.h"

namespace store {
namespace {

bool holdsLineBreak(QByteArrayView line) {
    return line.contains('\n') || line.contains('\r');
}

// The position after the line end at or after position; a CRLF counts as one line end.
qsizetype nextLineStart(QByteArrayView text, qsizetype position) {
    while (position < text.size() && text[position] != '\n' && text[position] != '\r') {
        ++position;
    }
    if (position < text.size() && text[position] == '\r') {
        ++position;
        if (position < text.size() && text[position] == '\n') {
            ++position;
        }
        return position;
    }
    return std::min(position + 1, text.size());
}

// Pieces of whole lines, about the same size each.
std::vector<QByteArrayView> splitAtLineEnds(QByteArrayView text, int pieces) {
    std::vector<QByteArrayView> result;
    qsizetype start = 0;
    for (int piece = 1; piece < pieces && start < text.size(); ++piece) {
        const qsizetype end = nextLineStart(text, std::max(start, text.size() * piece / pieces));
        result.push_back(text.sliced(start, end - start));
        start = end;
    }
    if (start < text.size()) {
        result.push_back(text.sliced(start));
    }
    return result;
}

std::optional<QByteArray> decipherPiece(QByteArrayView piece) {
    try {
        LineDecipherSession session = newLineDecipherSession();
        QByteArray plain;
        plain.reserve(piece.size() / 2);
        platform::PrepareForWriting(plain.data(), std::size_t(plain.capacity()));
        LineReader lines(piece);
        while (!lines.atEnd()) {
            const QByteArrayView line = session(lines.readLine());
            if (holdsLineBreak(line)) {
                return std::nullopt;
            }
            plain.append(line).append('\n');
        }
        return plain;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The pieces as one text, each copied in by a thread of its own: joining a large text costs
// mostly the first writes to its fresh memory, which the threads then share. Each piece is
// let go once copied.
QByteArray joinPieces(std::vector<std::optional<QByteArray>>& pieces) {
    std::vector<qsizetype> offsets;
    qsizetype total = 0;
    for (const std::optional<QByteArray>& piece : pieces) {
        offsets.push_back(total);
        total += piece->size();
    }
    QByteArray joined(total, Qt::Uninitialized);
    char* const out = joined.data();
    RunInParallel(pieces.size(), [&](std::size_t i) {
        platform::PrepareForWriting(out + offsets[i], std::size_t(pieces[i]->size()));
        std::memcpy(out + offsets[i], pieces[i]->constData(), std::size_t(pieces[i]->size()));
        pieces[i].reset();
    });
    return joined;
}

}  // namespace

std::optional<QByteArray> decipherLines(QByteArrayView stored) {
    const int threads = ThreadsForBytes(stored.size());
    const std::vector<QByteArrayView> pieces = splitAtLineEnds(stored, threads);
    std::vector<std::optional<QByteArray>> plainPieces(pieces.size());
    RunInParallel(pieces.size(), [&](std::size_t i) { plainPieces[i] = decipherPiece(pieces[i]); });
    for (const std::optional<QByteArray>& piece : plainPieces) {
        if (!piece) {
            return std::nullopt;
        }
    }
    return joinPieces(plainPieces);
}

}  // namespace store
