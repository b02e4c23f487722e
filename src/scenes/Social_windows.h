// The menu's prompts that pay keys, and the other-games panel.
#pragma once

class Node;

void build_prompts(Node& canvas);

// The other-games panel, made anew under the canvas for every opening.
Node& app_pan_template(Node& parent);
