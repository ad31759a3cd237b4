#include "specsheet/PageFindScript.h"

namespace specsheet {

QString PageFindScript() {
    return QStringLiteral(R"(<script>
function getTextNodesIn(node) {
    var textNodes = [];
    if (node.nodeType == Node.TEXT_NODE) {
        textNodes.push(node);
    } else {
        var children = node.childNodes;
        for (var i = 0; i < children.length; ++i) {
            textNodes.push.apply(textNodes, getTextNodesIn(children[i]));
        }
    }
    return textNodes;
}

function setSelectionRange(el, start, end) {
    var range = document.createRange();
    range.selectNodeContents(el);
    var textNodes = getTextNodesIn(el);
    var foundStart = false;
    var charCount = 0;
    for (var i = 0; i < textNodes.length; ++i) {
        var textNode = textNodes[i];
        var endCharCount = charCount + textNode.length;
        if (!foundStart && start >= charCount && start <= endCharCount) {
            range.setStart(textNode, start - charCount);
            foundStart = true;
        }
        if (foundStart && end <= endCharCount) {
            range.setEnd(textNode, end - charCount);
            break;
        }
        charCount = endCharCount;
    }
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}

function scrollIntoView(s) {
    if (typeof s !== "object" || s === null || s.rangeCount < 1) {
        return;
    }
    var range = s.getRangeAt(0);
    var node = range.startContainer;
    if (node.nodeType == Node.ELEMENT_NODE && node.childNodes[range.startOffset]) {
        node = node.childNodes[range.startOffset];
    }
    if (node.nodeName == "BR") {
        var before = node;
        while (before && before.nodeName == "BR") {
            before = before.previousSibling;
        }
        if (before) {
            node = before;
        }
    }
    var element = node;
    while (element && element.nodeType != Node.ELEMENT_NODE) {
        element = element.previousSibling;
    }
    if (!element) {
        element = node.parentNode;
    }
    if (element && element.scrollIntoViewIfNeeded) {
        element.scrollIntoViewIfNeeded(true);
    }
}

function markFoundRange() {
    if (!document.getElementById("foundstyle")) {
        var style = document.createElement("style");
        style.id = "foundstyle";
        style.textContent = "html.found ::selection { background-color: #ffd60a; color: #000000; }";
        (document.head || document.documentElement).appendChild(style);
        document.addEventListener("mousedown", function() {
            document.documentElement.classList.remove("found");
        }, true);
    }
    document.documentElement.classList.add("found");
}

function clearFoundRange() {
    if (document.documentElement.classList.contains("found")) {
        document.documentElement.classList.remove("found");
        window.getSelection().removeAllRanges();
    }
}

function selectAndHighlightRange(id, start, end) {
    setSelectionRange(document.getElementById("infowindow"), start, end);
    markFoundRange();
    scrollIntoView(window.getSelection());
}
</script>)");
}

}  // namespace specsheet
