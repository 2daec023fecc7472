// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagedialogaccessible.h"

#include "runtime/messagedialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

QAccessibleInterface *messageDialogFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("MessageDialog") && object->isWidgetType())
        return new MessageDialogAccessible(static_cast<QMessageBox *>(object));
    return nullptr;
}

} // namespace

MessageDialogAccessible::MessageDialogAccessible(QMessageBox *box)
    : QAccessibleWidget(box, QAccessible::Dialog)
{}

void MessageDialogAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(messageDialogFactory), true);
    Q_UNUSED(installed);
}

QMessageBox *MessageDialogAccessible::box() const
{
    return static_cast<QMessageBox *>(widget());
}

// The prompt as given, without the line breaks the box adds where it wraps.
QString MessageDialogAccessible::prompt() const
{
    const auto *dialog = qobject_cast<const MessageDialog *>(widget());
    return dialog ? dialog->promptShown() : box()->text();
}

QAccessible::Role MessageDialogAccessible::role() const
{
    const QMessageBox::Icon icon = box()->icon();
    return icon == QMessageBox::Warning || icon == QMessageBox::Critical ? QAccessible::AlertMessage
                                                                         : QAccessible::Dialog;
}

namespace {

// Orca reads out a dialog's labels where they hold three words, split at
// white space, and its description otherwise.
bool readAsLabels(const QString &prompt)
{
    return prompt.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() >= 3;
}

} // namespace

// As Qt's own: named by its title, its value the prompt, its description
// the kind of box. A screen reader reads out an alert's labels whatever
// their words, but a dialog's only where they hold three words, which
// Chinese, written without spaces, seldom has: then a dialog's description
// is its kind followed by its prompt, which is read in the labels' stead.
QString MessageDialogAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return prompt();
    const QString text = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || role() == QAccessible::AlertMessage
        || readAsLabels(prompt()))
        return text;
    return text.isEmpty() ? prompt()
                          : QCoreApplication::translate("MessageDialogAccessible", "%1：%2")
                                .arg(text, prompt());
}
