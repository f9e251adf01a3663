// Where a printed page goes when the printer prints to a PDF file, and how
// the file gets there.
//
// A page goes either to the file the user named in a print dialog, which it
// replaces, or to a file the program names beside that file or in a chosen
// folder ("NAME-solution.pdf", "gridwright-grid.pdf"). A file the program
// names never replaces an existing file: the next free name is taken, with
// "-2", "-3", ... added to the base name ("NAME-solution-2.pdf").
//
// Every page is first written to a hidden part file in the same folder
// (".NAME.pdf.<pid>-<n>.part") and only a complete PDF is renamed to the
// final name, so that a failure leaves no half-written file under that name.
#pragma once

#include <QString>

namespace gridwright {

struct PdfTarget {
  // The file the user named (replaced when it exists, unless
  // `keepExisting`); empty when the program names the file from `folder`,
  // `stem` and `suffix`.
  QString userNamed;
  bool keepExisting = false;
  QString folder;
  QString stem;    // "NAME-solution", "gridwright-grid"
  QString suffix;  // ".pdf", or empty

  bool empty() const { return userNamed.isEmpty() && stem.isEmpty(); }
  // The file the page would get now: the user's file, or the first free
  // program-made name. Empty for an empty target.
  QString FileName() const;
};

// The program-made name with number n: n = 1 gives stem + suffix, n > 1
// gives stem + "-n" + suffix, in `folder`.
QString NumberedName(const QString& folder, const QString& stem, const QString& suffix, int n);

// A part file beside a target: made (empty, new) on construction, removed
// on destruction unless it has been moved to its final name.
class PdfPartFile {
 public:
  explicit PdfPartFile(const PdfTarget& target);
  ~PdfPartFile();
  PdfPartFile(const PdfPartFile&) = delete;
  PdfPartFile& operator=(const PdfPartFile&) = delete;

  // The part file's path; empty when it could not be made.
  const QString& path() const { return path_; }

  // True when the part file holds a whole PDF document (it ends with the
  // document's end mark), not one cut short by a failed write.
  bool HoldsCompletePdf() const;

  // Gives the part file its final name: replaces the user's file (or, with
  // keepExisting, fails when it exists), or takes the first free
  // program-made name at the moment of the move, never replacing a file.
  // Returns that name, or empty on failure.
  QString MoveToTarget();

 private:
  PdfTarget target_;
  QString path_;
};

}  // namespace gridwright
