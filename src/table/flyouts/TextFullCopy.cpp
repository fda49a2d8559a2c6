/*
 * Mirrors another text's content and world position in each late update, doing nothing while
 * either text is missing.
 */
#include "table/flyouts/TextFullCopy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void TextFullCopy::Awake() {
    _text = gameObject().GetComponent<platform::Text>();
}

void TextFullCopy::LateUpdate() {
    if (!textToCopy || !_text)
        return;
    _text->SetText(textToCopy->text());
    transform().SetPosition(textToCopy->transform().position());
}
