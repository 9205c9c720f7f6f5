#include "objects/registration/GuiKindNumbers.h"

GuiKindNumbers::GuiKindNumbers()
{
    // The component counter's first number is drawn and discarded.
    NextComponentKind();
}

GuiKindNumbers& GuiKindNumbers::Instance()
{
    static GuiKindNumbers numbers;
    return numbers;
}
