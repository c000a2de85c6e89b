// The arc-height calculator window: R, L and N in, the step a and the heights
// h0, h1, ... appended to its list at each press of 画弧线计算.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result_lines.h"

class QLineEdit;
class QStringListModel;

namespace sheet {

class ArcOffsetWindow : public QDialog {
    Q_OBJECT

public:
    explicit ArcOffsetWindow(QWidget* parent = nullptr);

    // The edit box of that name (编辑框1, 编辑框2, 编辑框4); nullptr if none.
    QLineEdit* box(std::string_view name) const;
    // Presses a named button: 画弧线计算 computes, the three label buttons do
    // nothing. False if there is no such button.
    bool press(std::string_view name);
    // The click of 画弧线计算.
    void arc_offsets();
    // The lines of 列表框1, in order.
    QStringList result_lines() const;

private:
    std::vector<std::pair<std::string_view, QLineEdit*>> boxes_;
    ResultList lines_;  // every line since the window opened
    QStringListModel* list_ = nullptr;
};

}  // namespace sheet
