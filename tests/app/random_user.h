#pragma once

#include "app/table_filler.h"
#include "support/screens/user.h"

#include <QPoint>
#include <QRandomGenerator>

namespace crm {

/// A user who does anything at all, while another changes and deletes rows. The seed decides what.
class RandomUser final : public User {
public:
    RandomUser(quint32 seed, TableFiller& otherUser) : random_(seed), otherUser_(otherUser) {}
    ~RandomUser();

    /// One key, word, click, drag, turn of the wheel, menu entry or answer; or one write by the other user.
    void doSomething();
    /// What must never be so while the program waits for its user; empty when all is well.
    QString fault() const;
    /// The last things done, and on which screens.
    std::string history() const;

private:
    struct Spot {
        QWidget* window;
        QPoint place;
    };

    int below(qsizetype limit) { return random_.bounded(static_cast<int>(limit)); }
    bool oneIn(int times) { return below(times) == 0; }
    template <class Item>
    Item anyOf(const QList<Item>& items)
    {
        return items[below(items.size())];
    }
    Spot anySpot();
    Spot spotIn(QWidget& widget);
    void note(const QString& deed);

    void answerMessage(QWidget& box);
    void usePopup(QWidget& popup);
    void useScreen();

    void pressAnyKey();
    void pressKey(const QString& name);
    void typeAnything();
    void clickSpot(Spot spot);
    void clickAnywhere() { clickSpot(anySpot()); }
    void clickButton();
    void askForPrompt();
    void useTitleBar();
    void drag();
    void turnWheel();
    void chooseFromMenu();
    void letOtherUserWrite();

    QRandomGenerator random_;
    TableFiller& otherUser_;
    QStringList history_;
};

} // namespace crm
