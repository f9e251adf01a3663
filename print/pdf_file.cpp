#include "print/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace gridwright {

namespace {

// Tries each numbered name up to this number before giving up.
constexpr int kMaxNumber = 10000;
// The last bytes of a PDF file hold its end mark "%%EOF".
constexpr qint64 kTailBytes = 1024;

// The directory entry a path names exists, even as a dangling link.
bool Taken(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

enum class MoveResult { kMoved, kTaken, kFailed };

// Renames `from` to `to` unless `to` exists; atomic where the file system
// allows it.
MoveResult MoveWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0)
    return MoveResult::kMoved;
  if (errno == EEXIST) return MoveResult::kTaken;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return MoveResult::kFailed;
  // A file system without that rename: a hard link also refuses an existing
  // name.
  if (::link(source.constData(), target.constData()) == 0) {
    ::unlink(source.constData());
    return MoveResult::kMoved;
  }
  if (errno == EEXIST) return MoveResult::kTaken;
  // Nor links: look first, then rename.
  if (Taken(to)) return MoveResult::kTaken;
  return std::rename(source.constData(), target.constData()) == 0 ? MoveResult::kMoved
                                                                  : MoveResult::kFailed;
}

}  // namespace

QString NumberedName(const QString& folder, const QString& stem, const QString& suffix, int n) {
  const QString name =
      n <= 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
  return QDir(folder).filePath(name);
}

QString PdfTarget::FileName() const {
  if (!userNamed.isEmpty()) return userNamed;
  if (stem.isEmpty()) return QString();
  for (int n = 1; n <= kMaxNumber; ++n) {
    const QString name = NumberedName(folder, stem, suffix, n);
    if (!Taken(name)) return name;
  }
  return QString();
}

PdfPartFile::PdfPartFile(const PdfTarget& target) : target_(target) {
  const QFileInfo final(target.FileName());
  if (final.fileName().isEmpty()) return;
  const QString prefix = QLatin1Char('.') + final.fileName() + QLatin1Char('.') +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
  for (int n = 1; n <= 100; ++n) {
    const QString candidate =
        final.dir().filePath(prefix + QString::number(n) + QStringLiteral(".part"));
    QFile file(candidate);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      path_ = candidate;
      return;
    }
    if (!Taken(candidate)) return;  // not a name clash: the folder cannot be written
  }
}

PdfPartFile::~PdfPartFile() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

bool PdfPartFile::HoldsCompletePdf() const {
  QFile file(path_);
  if (path_.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  if (size < 8 || !file.seek(qMax<qint64>(0, size - kTailBytes))) return false;
  return file.readAll().contains("%%EOF");
}

QString PdfPartFile::MoveToTarget() {
  if (path_.isEmpty()) return QString();
  if (!target_.userNamed.isEmpty() && target_.keepExisting) {
    if (MoveWithoutReplacing(path_, target_.userNamed) != MoveResult::kMoved) return QString();
    path_.clear();
    return target_.userNamed;
  }
  if (!target_.userNamed.isEmpty()) {
    // The user named this file in the print dialog: it is replaced.
    if (std::rename(QFile::encodeName(path_).constData(),
                    QFile::encodeName(target_.userNamed).constData()) != 0)
      return QString();
    path_.clear();
    return target_.userNamed;
  }
  for (int n = 1; n <= kMaxNumber; ++n) {
    const QString name = NumberedName(target_.folder, target_.stem, target_.suffix, n);
    switch (MoveWithoutReplacing(path_, name)) {
      case MoveResult::kMoved:
        path_.clear();
        return name;
      case MoveResult::kTaken:
        continue;
      case MoveResult::kFailed:
        return QString();
    }
  }
  return QString();
}

}  // namespace gridwright
