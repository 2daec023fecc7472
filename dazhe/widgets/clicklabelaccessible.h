// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class ClickLabel;

// What assistive technology is told about a clickable label: a link of its
// own when it labels nothing, otherwise the caption of the box it labels;
// either way with a press action that clicks it, so it can be used without a
// mouse. Neither kind takes the keyboard focus.
class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel *label);

    // Makes every ClickLabel use this interface; safe to call again.
    static void install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    ClickLabel *label() const;
};
