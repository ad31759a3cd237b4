#include "specsheet/WholeWordsScript.h"

namespace specsheet {

QString WholeWordsScript() {
    return QStringLiteral(R"(<script>
function specTablesExcess() {
    var excess = 0;
    document.querySelectorAll("table.specTable").forEach(function (table) {
        var box = table.parentElement;
        var style = getComputedStyle(box);
        var room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        excess = Math.max(excess, table.getBoundingClientRect().width - room);
    });
    return excess;
}

function wholeWordsWidth() {
    var root = document.documentElement;
    var narrow = root.classList.contains("narrow");
    root.classList.remove("narrow");
    var width = window.innerWidth + Math.ceil(Math.max(0, specTablesExcess()));
    root.classList.toggle("narrow", narrow);
    return width;
}

function fitWords() {
    var root = document.documentElement;
    root.classList.remove("narrow");
    root.classList.toggle("narrow", specTablesExcess() > 0.5);
}

window.addEventListener("load", fitWords);
window.addEventListener("resize", fitWords);
</script>
)");
}

}  // namespace specsheet
