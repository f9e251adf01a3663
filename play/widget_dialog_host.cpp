/*
 * Runs the real dialogs: Options, NotCorrect, Finished and PrintOptions are each made on first
 * use, parented to owner_, and reused after that, while the pencil-mark menu is built afresh on
 * every call.
 */
#include "play/widget_dialog_host.h"

#include <QMenu>

#include "play/message_dialogs.h"
#include "play/options_dialog.h"
#include "play/print_options.h"

namespace gridwright {

WidgetDialogHost::WidgetDialogHost(QWidget* owner, TimerIntervals intervals)
    : owner_(owner), intervals_(intervals) {}

void WidgetDialogHost::runOptions(PuzzleOptions& options) {
  if (!options_) {
    options_ = new Options(owner_, intervals_);
    // The hook reads printEmptyGrid_ only when Ctrl+P fires, so a setPrintEmptyGrid made after
    // Options exists still takes effect; while it is unset, the hook does nothing.
    options_->setPrintEmptyGrid([this] {
      if (printEmptyGrid_) printEmptyGrid_(options_);
    });
  }
  options_->Run(options);
}

void WidgetDialogHost::showMessage(const QString& message) {
  if (!notCorrect_) notCorrect_ = new NotCorrect(owner_);
  notCorrect_->setMessage(message);
  notCorrect_->exec();
}

PrintChoice WidgetDialogHost::runPrintOptions() {
  if (!printOptions_) printOptions_ = new PrintOptions(owner_, intervals_);
  return printOptions_->Run();
}

int WidgetDialogHost::runMarkMenu(std::uint16_t marks, QPoint at) {
  QMenu menu(owner_);
  menu.setObjectName(QStringLiteral("MarkMenu"));
  menu.setAccessibleName(QStringLiteral("Pencil marks"));
  for (int d = 1; d <= 9; ++d) {
    QAction* action = menu.addAction(QString::number(d));
    action->setCheckable(true);
    // Bit d of marks stands for digit d, so bit 0 is never read; e.g. marks 0x006 checks 1 and 2.
    action->setChecked(marks & (1u << d));
    action->setData(d);
  }
  const QAction* chosen = menu.exec(at);
  // A dismissed menu gives null, so 0 means no digit; otherwise the digit stored in the chosen
  // action's data.
  return chosen ? chosen->data().toInt() : 0;
}

void WidgetDialogHost::setPrintEmptyGrid(std::function<void(QWidget* dialog)> printEmptyGrid) {
  printEmptyGrid_ = std::move(printEmptyGrid);
}

void WidgetDialogHost::showFinished() {
  if (!finished_) finished_ = new Finished(owner_);
  finished_->exec();
}

}  // namespace gridwright
