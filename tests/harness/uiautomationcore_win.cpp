// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for Windows' UI Automation core (UIAutomationCore.dll) that
// writes down what a program tells it, the way Narrator or NVDA would be
// told: every event, property change and notification, with the class and
// name of the element that raised it, one line each in UTF-8, appended to
// the file that DAZHE_UIA_LOG names. It says that clients are listening, as
// it does where a screen reader runs; it hands no provider on to anyone.

#include <windows.h>

#include <oleauto.h>
// Not uiautomation.h: MinGW's uiautomationcoreapi.h is not valid C++.
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <string>

namespace {

// What a client asks a window for with WM_GETOBJECT.
constexpr LPARAM uiaRootObjectId = -25;

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back();
    return bytes;
}

std::string bstr(BSTR text)
{
    return text ? utf8(text, int(SysStringLen(text))) : std::string();
}

std::string quoted(const std::string &text)
{
    return '"' + text + '"';
}

std::string valueText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR:
        return quoted(bstr(value.bstrVal));
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_R8:
        return std::to_string(value.dblVal);
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_EMPTY:
        return "empty";
    default:
        return "type " + std::to_string(value.vt);
    }
}

std::string propertyOf(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (element && SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR)
        text = bstr(value.bstrVal);
    VariantClear(&value);
    return text;
}

// The element by its class, as the program names it, and its name.
std::string sender(IRawElementProviderSimple *element)
{
    return "from " + propertyOf(element, UIA_ClassNamePropertyId) + ' '
           + quoted(propertyOf(element, UIA_NamePropertyId));
}

std::string eventName(EVENTID id)
{
    switch (id) {
    case 20005:
        return "AutomationFocusChanged";
    case 20012:
        return "SelectionItem_ElementSelected";
    case 20014:
        return "Text_TextSelectionChanged";
    case 20015:
        return "Text_TextChanged";
    case 20016:
        return "Window_WindowOpened";
    case 20017:
        return "Window_WindowClosed";
    }
    return "event " + std::to_string(id);
}

std::string propertyName(PROPERTYID id)
{
    switch (id) {
    case UIA_NamePropertyId:
        return "Name";
    case UIA_ValueValuePropertyId:
        return "Value_Value";
    case UIA_RangeValueValuePropertyId:
        return "RangeValue_Value";
    case UIA_ToggleToggleStatePropertyId:
        return "Toggle_ToggleState";
    }
    return "property " + std::to_string(id);
}

// NotificationKind and NotificationProcessing, of Windows 10 version 1709.
const char *const notificationKinds[] = {"ItemAdded", "ItemRemoved", "ActionCompleted",
                                         "ActionAborted", "Other"};
const char *const notificationProcessings[] = {"ImportantAll", "ImportantMostRecent", "All",
                                               "MostRecent", "CurrentThenMostRecent"};

template<std::size_t size>
std::string nameIn(const char *const (&names)[size], int value)
{
    return value >= 0 && std::size_t(value) < size ? names[value] : std::to_string(value);
}

void record(const std::string &line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"DAZHE_UIA_LOG", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    if (FILE *log = _wfopen(path, L"ab")) {
        std::fputs((line + '\n').c_str(), log);
        std::fclose(log);
    }
}

} // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

// What a window answers to WM_GETOBJECT for UiaRootObjectId.
LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM lParam,
                                           IRawElementProviderSimple *element)
{
    if (lParam == uiaRootObjectId)
        record("root " + sender(element));
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return E_NOTIMPL;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID id)
{
    record("event " + eventName(id) + ' ' + sender(element));
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *element,
                                                      PROPERTYID id, VARIANT, VARIANT value)
{
    record("property " + propertyName(id) + ' ' + sender(element) + " = " + valueText(value));
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *element, int kind,
                                         int processing, BSTR text, BSTR activity)
{
    record("notification " + nameIn(notificationKinds, kind) + ' '
           + nameIn(notificationProcessings, processing) + ' ' + sender(element) + ": "
           + quoted(bstr(text)) + (SysStringLen(activity) ? " activity " + bstr(activity) : ""));
    return S_OK;
}

} // extern "C"
