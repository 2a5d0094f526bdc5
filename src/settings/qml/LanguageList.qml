import QtQuick

// The list of the language selector. Its rows are components of their own: they read the current
// language here and report a choice through chosen().
ListView {
    property string currentLanguage: ""
    signal chosen(var record)
}
