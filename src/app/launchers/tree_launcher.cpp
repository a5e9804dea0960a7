/*
 * Shows a menu table as a tree in a small window and runs the program of the entry that the user
 * picks. vl_vmenu reads the table and opens VLMainForm, whose MenuTree copies titles and members
 * into tree items. Enter or a double click ends in chooseCurrent, which hands the member to
 * OptionSelected through the chosen_ callback, and that runs it by name. The tree itself knows
 * nothing of programs, only of members.
 */
#include "app/launchers/tree_launcher.h"

#include "app/launchers/developer_pad.h"
#include "app/launchers/menu_table.h"
#include "app/launchers/programs.h"
#include "framework/bars/status_toolbar.h"
#include "framework/form/workspace.h"
#include "framework/pictures.h"
#include "shell/keyboard.h"
#include "shell/messages.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace crm {

namespace {

constexpr QSize pictureSize(20, 20);

/// The first letter of a member tells what kind of program it is.
QIcon pictureOf(const QString& member)
{
    static const QHash<QString, QString> byLetter = {
        {"W", "view"}, {"T", "edit"}, {"R", "report"}, {"P", "procedure"}, {"H", "help"}};
    const QString name = member.toUpper();
    // A member that starts with M gets the folder. The others go by first letter, so "wempresas"
    // gets "view"; a letter outside the table falls back to "program", except that VL_INTEW gets
    // "console".
    if (!name.startsWith(u'M'))
        return picture(byLetter.value(name.left(1), name == "VL_INTEW" ? "console" : "program"));
    QIcon folder(picture("folder").pixmap(pictureSize * 2));
    // Qt draws the On pixmap for an expanded item, so the folder opens and closes with its branch
    // without further code.
    folder.addPixmap(picture("open_folder").pixmap(pictureSize * 2), QIcon::Normal, QIcon::On);
    return folder;
}

/// A menu as a tree. Enter or a double click opens or closes a submenu, and chooses any other entry.
class MenuTree final : public Control {
public:
    using Chosen = std::function<void(const QString& member)>;

    MenuTree(ControlOwner* owner, const MenuNode& root, Chosen chosen)
        : Control(owner, Role::Area), chosen_(std::move(chosen))
    {
        tree_->setFont(QFont("Arial", 12));
        tree_->setFrameShape(QFrame::NoFrame);
        tree_->setIconSize(pictureSize);
        tree_->setHeaderLabel(root.title);
        // Qt would otherwise toggle a submenu on the same double click on which chooseCurrent
        // toggles it, and the two would cancel out.
        tree_->setExpandsOnDoubleClick(false);
        addNodes(*tree_->invisibleRootItem(), root.entries);
        // An empty menu has no item 0 and so no current item, which chooseCurrent checks for.
        tree_->setCurrentItem(tree_->topLevelItem(0));
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_,
                         [this] { form().dispatch([this] { chooseCurrent(); }); });
        setWidget(tree_, root.title, {});
    }

    bool KeyPress(QKeyEvent& event) override
    {
        // Return is on the main keyboard and Enter on the keypad, so both are tested; other keys
        // are reported as not handled.
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return false;
        chooseCurrent();
        return true;
    }

private:
    static void addNodes(QTreeWidgetItem& parent, const std::vector<MenuNode>& nodes)
    {
        constexpr int rowHeight = 25;
        for (const MenuNode& node : nodes) {
            auto* item = new QTreeWidgetItem(&parent, {node.title});
            item->setIcon(0, pictureOf(node.member));
            item->setSizeHint(0, {0, rowHeight});
            // Only an entry that runs something carries its member; chooseCurrent takes an item
            // without one for a submenu.
            if (!node.isMenu)
                item->setData(0, Qt::UserRole, node.member);
            addNodes(*item, node.entries);
        }
    }

    void chooseCurrent()
    {
        QTreeWidgetItem* item = tree_->currentItem();
        if (!item)
            return;
        if (const QVariant member = item->data(0, Qt::UserRole); member.isValid())
            chosen_(member.toString());
        else
            item->setExpanded(!item->isExpanded());
    }

    QTreeWidget* tree_ = new QTreeWidget;
    Chosen chosen_;
};

/// The launcher's window, which its tree fills.
class VLMainForm final : public VLForm {
public:
    // The root is read only while the tree is built, so the caller's copy may go away afterwards,
    // as the one in vl_vmenu does.
    explicit VLMainForm(const MenuNode& root)
        : VLForm({.caption = vl_mnu_tit}), tree_(this, root, std::bind_front(&VLMainForm::OptionSelected, this))
    {
    }

private:
    QLayout* arrange() override
    {
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins({});
        layout->addWidget(tree_.widget());
        return layout;
    }

    void start() override
    {
        // Centres a window of 300 by 334 on the place where the frame stands now, before the base
        // class goes on with the start.
        QWidget& frame = *content()->parentWidget();
        QRect place(0, 0, 300, 334);
        place.moveCenter(frame.geometry().center());
        frame.setGeometry(place);
        VLForm::start();
    }

    void Activate() override { workspace().vltb().hide(); }
    void beforeClosing() override { workspace().VLDestroyAll(); }

    void OptionSelected(const QString& member)
    {
        takePendingKeys();
        // These two rebuild what the application works on.
        const bool endsApplication = member.toUpper() == "VL_UPGRW" || member.toUpper() == "VL_CREAW";
        // The order matters: the program has returned before the window is asked to close, and an
        // unknown name gives false and leaves the launcher open.
        if (runProgram(member) && endsApplication)
            QueryUnload();
    }

    MenuTree tree_;
};

} // namespace

bool vl_vmenu(const QString& menuName)
{
    vlgointerpreter = false;
    const QString file = menuName + ".DBM";
    const std::optional<MenuNode> root = readMenuTable(file);
    if (!root)
        vl_errmw("No se puede leer el menú " + file);
    else if (!workspace().bringForward(typeid(VLMainForm)))
        workspace().showModeless(std::make_unique<VLMainForm>(*root));
    // True also when a launcher was already open and was only brought forward; the table just read
    // is then dropped and the open tree stays.
    return root.has_value();
}

} // namespace crm
