import QtQuick

// The list of the language selector. Its rows are components of their own: they read the current
// language and the languages' names in the interface language here, and report a choice through
// chosen().
ListView {
    property string currentLanguage: ""
    property var localNames: ({})
    signal chosen(var record)
}
