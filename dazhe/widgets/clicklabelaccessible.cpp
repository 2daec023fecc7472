// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/clicklabelaccessible.h"

#include "widgets/clicklabel.h"

namespace {

QAccessibleInterface *clickLabelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    return nullptr;
}

} // namespace

ClickLabelAccessible::ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label) {}

void ClickLabelAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(clickLabelFactory), true);
    Q_UNUSED(installed);
}

ClickLabel *ClickLabelAccessible::label() const
{
    return static_cast<ClickLabel *>(widget());
}

QAccessible::Role ClickLabelAccessible::role() const
{
    return label()->buddy() ? QAccessible::StaticText : QAccessible::Link;
}

QAccessible::State ClickLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.linked = role() == QAccessible::Link;
    return state;
}

QString ClickLabelAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = label()->text();
    return text;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ClickLabelAccessible::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->buddy()) {
        if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            relations.append({buddy, QAccessible::Labelled});
    }
    return relations;
}

QStringList ClickLabelAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ClickLabelAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        label()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
