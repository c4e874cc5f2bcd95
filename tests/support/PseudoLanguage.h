// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A made-up language that marks every text it is asked to translate, ⟦so⟧: on a page shown in it, a
// text without the marks never went through the translation system, and no language would reach it.
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

class QWidget;

namespace zelmora::testing {

inline const QString kPseudoOpen = QStringLiteral("\u27e6");
inline const QString kPseudoClose = QStringLiteral("\u27e7");

class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override;
    bool isEmpty() const override { return false; }
};

// Whether a text needs no translation in any language: numbers, signs, blanks.
bool needsNoTranslation(const QString& text);

// Every text of `root` and its visible controls that a person reads or hears (title, label, caption,
// tooltip, accessible name and description) that did not come through the translation, as
// "CommandInsegnante caption: insegnante". `alsoAllowed` names texts that come marked by no
// translation by design (a number in the language's words, say).
QStringList unmarkedTexts(QWidget* root, const std::function<bool(const QString&)>& alsoAllowed = {});

}   // namespace zelmora::testing
