#pragma once
// Modal message boxes: an information box with OK, and a Yes/No question.
#include <QList>
#include <QString>

class QWidget;

namespace zelmora {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    // True for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

class QtDialogs final : public Dialogs {
public:
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

// Test double: answers questions from a script and records every box shown. A question asked
// with no answer left is answered No and flagged, so the test can fail loudly.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        bool question;
        QString title;
        QString text;
    };

    void answer(bool yes) { answers.append(yes); }
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;

    QList<bool> answers;
    QList<Shown> shown;
    bool ranDry = false;
};

} // namespace zelmora
