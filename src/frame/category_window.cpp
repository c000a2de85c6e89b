/*
 * Builds a tabbed dialog from a WindowDesc table and runs the actions of its buttons. The
 * constructor sizes the window, adds the tabs, measures where their page area begins and only then
 * lets build_page() place the controls, because the table gives positions relative to the window.
 * Clicks, press() and press_first_compute() all lead to run_button(), which acts on the button's
 * role; for a calculation, compute() passes the page's box texts to the function in the table and
 * shows the returned lines. The widgets are kept paired with pointers into the description, so it
 * must outlive the window.
 */
#include "frame/category_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QToolButton>

#include "core/catalogue.h"
#include "frame/font_map.h"
#include "frame/part_picture.h"
#include "frame/qt_text.h"

namespace sheet {

namespace {

// A caption as a label shows it: a CR LF pair is one line break.
QString caption_text(std::string_view caption) { return qs(caption).remove(QLatin1Char('\r')); }

// The one handler shared by all windows, created on first use and empty until set_print_handler()
// stores something in it.
CategoryWindow::PrintHandler& print_handler()
{
    static CategoryWindow::PrintHandler handler;
    return handler;
}

QIcon picture_button_icon()
{
    // Normal, hover (active) and pressed (selected) looks of the image button.
    QIcon icon;
    const QColor fills[] = {QColor(70, 110, 170), QColor(95, 140, 205), QColor(40, 70, 120)};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected};
    for (int i = 0; i < 3; ++i) {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(fills[i]);
        p.setPen(QPen(QColor(30, 40, 60), 1));
        // The half-pixel inset keeps the one-pixel outline sharp and inside the 32 by 32 pixmap.
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(9, 16, 23, 16);
        p.drawLine(16, 9, 16, 23);
        icon.addPixmap(pm, modes[i]);
    }
    return icon;
}

}  // namespace

// Exposes the page area of the tab control, which the style computes from the
// tab bar, so page controls can be placed before the window is shown.
class PageTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // The subclass is needed because initStyleOption() is protected in QTabWidget. The result is
    // in the tab control's own coordinates.
    QRect page_area() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    }
};

// Replaces the handler for windows already open as well; an empty one turns print buttons into
// no-ops.
void CategoryWindow::set_print_handler(PrintHandler handler) { print_handler() = std::move(handler); }

CategoryWindow::CategoryWindow(const WindowDesc& desc, int current_group, int current_item, QWidget* parent)
    : QDialog(parent), desc_(desc)
{
    setObjectName(qs(desc.class_name));
    setWindowTitle(qs(desc.title));
    setModal(true);

    // The window grows to hold the tab control and any button outside it. With a tab control
    // ending at x = 600 and a button ending at x = 640, the width becomes 640.
    int client_width = desc.tab_rect.right();
    int client_height = desc.tab_rect.bottom();
    for (const auto& b : desc.window_buttons) {
        client_width = std::max(client_width, b.rect.right());
        client_height = std::max(client_height, b.rect.bottom());
    }
    setGeometry(desc.geometry.left, desc.geometry.top, client_width, client_height);
    setFixedSize(client_width, client_height);

    tabs_ = new PageTabs(this);
    tabs_->setObjectName(qs(desc.tab_name));
    if (!desc.tab_font.empty())
        tabs_->setFont(layout_font(desc.tab_font));
    tabs_->setGeometry(desc.tab_rect.left, desc.tab_rect.top, desc.tab_rect.width, desc.tab_rect.height);

    const auto& items = part_catalogue()[static_cast<std::size_t>(desc.group)].items;
    for (std::size_t k = 0; k < desc.pages.size(); ++k) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(k));
        // A page beyond the catalogue's items still gets its tab, with an empty title.
        tabs_->addTab(page, k < items.size() ? qs(items[k].tab_title) : QString());
    }
    // The height of the tab bar depends on its font and its tabs, so this has to follow setFont(),
    // setGeometry() and the addTab() loop. Measured earlier, it could shift the controls of every
    // page.
    const QRect area = tabs_->page_area();
    // With the tab control at (8, 8) and its page area starting at (2, 24) within it, the origin
    // is (10, 32). A control the table puts at (100, 50) then sits at (90, 18) inside its page.
    page_origin_ = QPoint(desc.tab_rect.left, desc.tab_rect.top) + area.topLeft();

    // Sized once before the pages are built, since build_page() holds a reference to its element
    // while it works.
    pages_.resize(desc.pages.size());
    for (std::size_t k = 0; k < desc.pages.size(); ++k)
        build_page(static_cast<int>(k), desc.pages[k]);

    for (const auto& b : desc.window_buttons) {
        auto* button = make_button(b, this);
        button->raise();
        window_buttons_.emplace_back(&b, button);
        // These buttons belong to no page, so the page is looked up at the time of the click. b
        // refers to the description's own entry, not to a copy.
        connect(button, &QAbstractButton::clicked, this, [this, &b] { run_button(current_page(), b); });
    }

    // Done last, when all tabs exist and the requested page can be selected.
    tabs_->setCurrentIndex(select_requested_page(desc, current_group, current_item));
}

CategoryWindow::~CategoryWindow() = default;

QTabWidget* CategoryWindow::tab_control() const { return tabs_; }
QPoint CategoryWindow::page_origin() const { return page_origin_; }
int CategoryWindow::current_page() const { return tabs_->currentIndex(); }

bool CategoryWindow::set_current_page(int page)
{
    if (page < 0 || page >= tabs_->count())
        return false;
    tabs_->setCurrentIndex(page);
    return true;
}

QAbstractButton* CategoryWindow::make_button(const ButtonDesc& b, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    if (b.picture_button) {
        auto* tool = new QToolButton(parent);
        tool->setIcon(picture_button_icon());
        tool->setIconSize(QSize(32, 32));
        tool->setAutoRaise(true);
        button = tool;
    } else {
        button = new QPushButton(qs(b.caption), parent);
    }
    button->setObjectName(qs(b.name));
    if (!b.font.empty())
        button->setFont(layout_font(b.font));
    // A button placed directly on the window keeps its table position; one on a page has the page
    // origin subtracted.
    const QPoint at = parent == this ? QPoint(b.rect.left, b.rect.top)
                                     : QPoint(b.rect.left, b.rect.top) - page_origin_;
    button->setGeometry(at.x(), at.y(), b.rect.width, b.rect.height);
    return button;
}

void CategoryWindow::build_page(int index, const PageDesc& desc)
{
    PageWidgets& w = pages_[static_cast<std::size_t>(index)];
    w.page = tabs_->widget(index);
    const auto place = [this](QWidget* widget, const Rect& r) {
        widget->setGeometry(r.left - page_origin_.x(), r.top - page_origin_.y(), r.width, r.height);
    };

    // The picture lies beneath every other control of its page.
    const auto* item = catalogue_item(desc_.group, index);
    // A picture size of zero or less in the table means the size of the box it is shown in.
    const int pw = desc.picture.picture_width > 0 ? desc.picture.picture_width : desc.picture.rect.width;
    const int ph = desc.picture.picture_height > 0 ? desc.picture.picture_height : desc.picture.rect.height;
    auto* picture = new PartPictureBox(item ? qs(item->tab_title) : QString(), desc.part_id, QSize(pw, ph), w.page);
    picture->setObjectName(qs(desc.picture.name));
    place(picture, desc.picture.rect);

    for (const auto& in : desc.inputs) {
        auto* label = new QLabel(caption_text(in.label), w.page);
        if (in.label.find('\n') != std::string_view::npos)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a caption that breaks shows its first line
        label->setObjectName(QStringLiteral("label:") + qs(in.box));
        if (!in.font.empty())
            label->setFont(layout_font(in.font));
        place(label, in.label_rect);
        auto* edit = new QLineEdit(qs(in.text), w.page);
        edit->setObjectName(qs(in.box));
        edit->setEnabled(in.enabled);
        if (!in.font.empty())
            edit->setFont(layout_font(in.font));
        place(edit, in.box_rect);
        label->setBuddy(edit);
        w.boxes.emplace_back(&in, edit);
    }
    for (const auto& l : desc.labels) {
        auto* label = new QLabel(qs(l.caption), w.page);
        label->setObjectName(qs(l.name));
        if (!l.font.empty())
            label->setFont(layout_font(l.font));
        place(label, l.rect);
    }
    for (const auto& b : desc.buttons) {
        auto* button = make_button(b, w.page);
        w.buttons.emplace_back(&b, button);
        // The page number is fixed here, so the button works on its own page's boxes and list.
        connect(button, &QAbstractButton::clicked, this, [this, index, &b] { run_button(index, b); });
    }
    // The list is optional. Without it w.results stays null, which compute() and result_lines()
    // check for.
    if (desc.list) {
        w.list = new QListView(w.page);
        w.list->setObjectName(qs(desc.list->name));
        w.list->setUniformItemSizes(true);
        w.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (!desc.list->font.empty())
            w.list->setFont(layout_font(desc.list->font));
        w.results = new QStringListModel(w.list);
        w.list->setModel(w.results);
        place(w.list, desc.list->rect);
    }
    picture->lower();
    // Tab order follows the screen order of the inputs.
    for (std::size_t i = 1; i < w.boxes.size(); ++i)
        QWidget::setTabOrder(w.boxes[i - 1].second, w.boxes[i].second);
}

// Looks only at the current page. A disabled box is passed over and the search goes on, so an
// enabled box of the same name further along is still found.
QLineEdit* CategoryWindow::box(std::string_view name) const
{
    const int page = current_page();
    if (page < 0)
        return nullptr;
    for (const auto& [in, edit] : pages_[static_cast<std::size_t>(page)].boxes)
        if (in->box == name && edit->isEnabled())
            return edit;
    return nullptr;
}

// Searches the current page's buttons first and the window's own afterwards, so a page button wins
// when both share a name. The action runs directly, without a click signal.
bool CategoryWindow::press(std::string_view name, bool allow_print)
{
    const int page = current_page();
    auto try_press = [&](const std::vector<std::pair<const ButtonDesc*, QAbstractButton*>>& list) {
        for (const auto& [b, button] : list)
            if (b->name == name) {
                // A refused print button ends the search of this list and counts as not found;
                // after a refusal on the page, the window's buttons are still tried.
                if (b->role == ButtonRole::Print && !allow_print)
                    return false;
                run_button(page, *b);
                return true;
            }
        return false;
    };
    if (page >= 0 && try_press(pages_[static_cast<std::size_t>(page)].buttons))
        return true;
    return try_press(window_buttons_);
}

void CategoryWindow::press_first_compute()
{
    const int page = current_page();
    if (page < 0)
        return;
    // A page without a compute button gives null, and nothing happens.
    if (const auto* b = first_compute_button(desc_.pages[static_cast<std::size_t>(page)]))
        run_button(page, *b);
}

void CategoryWindow::run_button(int page, const ButtonDesc& b)
{
    switch (b.role) {
    case ButtonRole::Compute:
        compute(page, b);
        break;
    case ButtonRole::Print:
        if (print_handler())
            print_handler()(*this, b);
        break;
    case ButtonRole::CloseWindow:
        close();
        break;
    case ButtonRole::QuitProgram:
        // Only asks the event loops to end; the call itself returns, and the program goes on until
        // they have unwound.
        QCoreApplication::exit(0);
        break;
    case ButtonRole::Inert:
        break;
    }
}

void CategoryWindow::compute(int page, const ButtonDesc& b)
{
    if (b.compute == nullptr || page < 0)
        return;
    PageWidgets& w = pages_[static_cast<std::size_t>(page)];
    // Disabled boxes are included here, unlike in box(), so the calculation also receives the
    // fixed values they show.
    BoxTexts texts;
    for (const auto& [in, edit] : w.boxes)
        texts.set(std::string(in->box), edit->text().toStdString());
    // A fresh list for each run, so the new lines replace the page's earlier results instead of
    // adding to them.
    ResultList out;
    b.compute(texts, out);
    // On a page without a list the calculation has still run, but its lines are dropped.
    if (!w.results)
        return;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(out.lines().size()));
    for (const auto& line : out.lines())
        lines.push_back(QString::fromStdString(line));
    w.results->setStringList(lines);
}

QStringList CategoryWindow::result_lines() const { return result_lines(current_page()); }

QStringList CategoryWindow::result_lines(int page) const
{
    // The range check also covers -1, which currentIndex() gives when there are no tabs. A page
    // without a list gives an empty result too.
    if (page < 0 || page >= static_cast<int>(pages_.size()) || !pages_[static_cast<std::size_t>(page)].results)
        return {};
    return pages_[static_cast<std::size_t>(page)].results->stringList();
}

}  // namespace sheet
