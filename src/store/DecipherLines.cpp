#include "store/DecipherLines.h"

#include <algorithm>
#include <vector>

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

}  // namespace

std::optional<QByteArray> decipherLines(QByteArrayView stored) {
    const int threads = ThreadsForBytes(stored.size());
    const std::vector<QByteArrayView> pieces = splitAtLineEnds(stored, threads);
    std::vector<std::optional<QByteArray>> plainPieces(pieces.size());
    RunInParallel(pieces.size(), [&](std::size_t i) { plainPieces[i] = decipherPiece(pieces[i]); });
    QByteArray plain;
    for (const std::optional<QByteArray>& piece : plainPieces) {
        if (!piece) {
            return std::nullopt;
        }
        plain.append(*piece);
    }
    return plain;
}

}  // namespace store
