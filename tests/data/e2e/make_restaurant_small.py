#!/usr/bin/env python3
# Writes restaurant_small.json and templates/ next to this file: the small restaurant the
# autopilot's tests play (one counter, two makers, four tables, a trash box, an upper floor
# reached by stairs, a chain of eight spots with one priced in gems and one upstairs).
# Edit this and run it again rather than the JSON by hand.
import json, os, sys
out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

def dump(value, indent=0):
    """JSON with short objects and lists kept on one line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dump(v, indent + 2) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(pad + dump(v, indent + 2) for v in value) + "\n" + " " * indent + "]"

def write(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(value) + "\n")
os.makedirs(out + "/templates", exist_ok=True)

def rt(pos=(0,0), size=(100,100), amin=(0.5,0.5), amax=(0.5,0.5), pivot=(0.5,0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}

def shape(size, color, shape=0, center=(0,0,0)):
    return {"type": "ShapeRenderer", "shape": shape, "size": list(size), "color": color, "center": list(center)}

def box(size, center=(0,0,0), trigger=True):
    return {"type": "BoxCollider", "isTrigger": trigger, "size": list(size), "center": list(center)}

def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = list(pos)
    if comps: o["components"] = comps
    if children: o["children"] = children
    o.update(kw)
    return o

templates = {}
templates["Burger"] = {"object": obj("Burger", tag="Burger", comps=[{"type": "Burger"}, box((0.6, 0.4, 0.6), (0, 0.2, 0))])}
templates["Bun"] = {"object": obj("Bun", comps=[shape((0.6, 0.1, 0.6), "#d9a35b")])}
templates["Patty"] = {"object": obj("Patty", comps=[shape((0.6, 0.15, 0.6), "#6b3b1f")])}
templates["Lettuce"] = {"object": obj("Lettuce", comps=[shape((0.6, 0.05, 0.6), "#4caf50")])}
templates["Bill"] = {"object": obj("Bill", comps=[{"type": "MoneyObjectElement"}, shape((0.5, 0.1, 0.3), "#3cb043")])}
templates["Gem"] = {"object": obj("Gem", comps=[{"type": "MoneyObjectElement", "IsCash": True}, shape((0.3, 0.3, 0.3), "#3fa7ff")])}
templates["Trash"] = {"object": obj("Trash", comps=[shape((0.4, 0.2, 0.4), "#777777")])}
templates["BuyCoin"] = {"object": obj("BuyCoin", comps=[{"type": "BuyObjectElement"}, shape((0.3, 0.05, 0.3), "#ffd700", 1)])}
templates["BuyGem"] = {"object": obj("BuyGem", comps=[{"type": "BuyObjectElement"}, shape((0.3, 0.3, 0.3), "#3fa7ff")])}

# customer: two looks
looks, anims, effects = [], ["."], []
cust_children = [obj("Hand", (0, 1, 0.4))]
for k in range(2):
    cust_children.append(obj(f"Look{k}", active=False, comps=[{"type": "Animator"}, shape((0.6, 1.6, 0.6), ["#e57373", "#64b5f6"][k], 2, (0, 0.8, 0))]))
    looks.append({"Skins": [f"./Look{k}"]})
    anims.append(f"./Look{k}")
cust_children.append(obj("Car0", comps=[shape((1.6, 1.2, 3.0), "#607d8b", 0, (0, 0.6, 0))]))
for k in range(2):
    cust_children.append(obj(f"Pay{k}", comps=[{"type": "VisualEffect"}]))
    effects.append(f"./Pay{k}")
def ui(name, comps, children=None, active=True, pos=(0,0), size=(1,1)):
    o = obj(name, comps=[rt(pos, size)] + comps, children=children)
    if not active: o["active"] = False
    return o
cust_children.append(obj("Order", (0, 2.6, 0), active=False, comps=[rt((0,0),(1,1)), {"type": "Canvas", "renderMode": 2}],
    children=[ui("Bg", [{"type": "Image", "raycastTarget": False}]), ui("Icon", [{"type": "RawImage", "raycastTarget": False}]),
              ui("Count", [{"type": "Text", "raycastTarget": False}])]))
cust_children.append(obj("NoSeat", (0, 2.6, 0), active=False, comps=[rt((0,0),(1,1)), {"type": "Canvas", "renderMode": 2}],
    children=[ui("NoSeatImage", [{"type": "Image", "raycastTarget": False}])]))
templates["Customer"] = {"object": obj("Customer", comps=[
    {"type": "NavMeshAgent", "speed": 5.0, "angularSpeed": 720},
    {"type": "Animator"},
    {"type": "Customer", "Customer_Skins": looks, "Customer_CarSkins": [{"Skins": ["./Car0"]}], "Nma": ".", "Hand": "./Hand", "Animators": anims,
     "CashierParticles": effects, "OrderObject": "./Order", "NoSeatObject": "./NoSeat", "Bg": "./Order/Bg",
     "BurgerIcon": "./Order/Icon", "BurgerCountText": "./Order/Count"}], children=cust_children)}

def label(name, text=""):
    return obj(name, (0, 0.05, 0), rotation=[90, 0, 0], comps=[rt((0,0),(2,1)), {"type": "Canvas", "renderMode": 2}],
               children=[obj("Text", comps=[rt((0,0),(2,1)), {"type": "Text", "text": text, "raycastTarget": False}])])

# purchase spot
def spot(name, pos, index, cost, active_obj=None, active2=None, active3=None, money=True, tutorial=False, hint="", layer=None):
    c = {"type": "BuyObject", "Cost": cost, "Index": index, "IsMoney": money, "costText": "./Label/Text/Text".replace("/Text/Text", "/Text"),
         "MoneyObject": "./CoinIcon", "CashObject": "./GemIcon", "TutorialText": hint, "Tutorial2": tutorial}
    c["costText"] = "./Label/Text"
    if active_obj: c["ActiveObject"] = active_obj
    if active2: c["ActiveObject2"] = active2
    if active3: c["ActiveObject3"] = active3
    o = obj(name, pos, active=(index == 0), comps=[c, shape((1.6, 0.02, 1.6), "#ffffff")],
               children=[label("Label"), obj("CoinIcon", active=money, comps=[shape((0.3, 0.02, 0.3), "#ffd700")]),
                         obj("GemIcon", active=not money, comps=[shape((0.3, 0.02, 0.3), "#3fa7ff")])])
    if layer is not None: o["layer"] = layer
    return o

def pile(name, pos, gem=False, start=0, startMoney=0):
    c = {"type": "MoneyObject", "MoneyPrefab": "template:Gem" if gem else "template:Bill"}
    if start: c.update({"StartMoneyCount": start, "StartMoney": startMoney})
    return obj(name, pos, comps=[c])

def maker(name, pos, active=True):
    return obj(name, pos, tag="HBM", active=active, comps=[
        {"type": "HamburgerMaker", "MakePos": [f"./P{i}" for i in range(4)], "RawImage": "./Display/Image", "BamParticle": "./Bam"}, box((2.4, 2.0, 1.6), (0, 1, 0)), shape((2.2, 0.8, 1.2), "#b0bec5")],
        children=[obj(f"P{i}", (-0.9 + 0.6 * i, 0.8, 0)) for i in range(4)] + [
            obj("Display", (0, 2.2, 0), comps=[rt((0, 0), (1, 1)), {"type": "Canvas", "renderMode": 2}],
                children=[obj("Image", comps=[rt((0, 0), (1, 1)), {"type": "RawImage", "raycastTarget": False}])]),
            obj("Bam", comps=[{"type": "VisualEffect"}])])

def counter(name, pos, active=True, slots=4):
    return obj(name, pos, active=active, comps=[
        {"type": "Cashier", "BurgerPosses": [f"./S{i}" for i in range(6)], "WaitingPosses": [f"./Q{i}" for i in range(slots)],
         "MoneyObject": "./Pile"}, shape((1.2, 1.0, 3.0), "#8d6e63", 0, (0, 0.5, 0))],
        children=[obj("Volume", (1.2, 0.5, 0), tag="Cashier", comps=[box((1.4, 2.0, 3.0))])] +
                 [obj(f"S{i}", (0, 1.0, -1.25 + 0.5 * i)) for i in range(6)] +
                 [obj(f"Q{i}", (-1.5 - 1.2 * i, 0, 0), rotation=[0, 90, 0]) for i in range(slots)] +
                 [pile("Pile", (1.5, 0, 2.5)),
                  obj("Register", (2.0, 0, 0), comps=[{"type": "CashierEventObject", "Cashier": ".", "EventImage": "/UI/HUD/EventWait/IconHolder/Icon", "IsWorkWhile": True},
                                                       shape((1.0, 0.02, 1.0), "#ffeb3b")])])

def table(name, pos, seats, active=False, floor=1, layer=None):
    ch = []
    for i in range(seats):
        sx = -0.8 + 1.6 * i
        ch += [obj(f"Seat{i}", (sx, 0, 1.0), comps=[shape((0.5, 0.5, 0.5), "#a1887f")]),
               obj(f"Used{i}", (sx, 0, 1.0), active=False, comps=[shape((0.5, 0.4, 0.5), "#5d4037")]),
               obj(f"Face{i}", (sx, 0, 1.0), rotation=[0, 180, 0]),
               obj(f"Food{i}", (sx, 0.9, 0.4)),
               obj(f"Trash{i}", (sx, 0.9, 0.4), active=False, comps=[shape((0.3, 0.2, 0.3), "#777777")],
                   children=[obj("Clear", (0, -0.9, 1.3), comps=[{"type": "ClearEventObject", "Table": "..", "TableIndex": i,
                                                                "EventImage": "/UI/HUD/EventWait/IconHolder/Icon"}])])]
    # ClearEventObject Table ref: ".." from Clear goes to Trash{i}; need the table root
    for c in ch:
        if c["name"].startswith("Trash"):
            c["children"][0]["components"][0]["Table"] = "."
    ch += [pile("Coins", (0, 0, -1.5)), pile("Gems", (1.5, 0, -1.5), gem=True)]
    t = obj(name, pos, active=active, comps=[
        {"type": "Table", "Seats": [f"./Seat{i}" for i in range(seats)], "SeatsUsed": [f"./Used{i}" for i in range(seats)],
         "SeatSitForwards": [f"./Face{i}" for i in range(seats)], "FoodTables": [f"./Food{i}" for i in range(seats)],
         "Trashes": [f"./Trash{i}" for i in range(seats)], "MoneyObject": "./Coins", "CashObject": "./Gems", "Floor": floor},
        shape((3.0, 0.9, 1.2), "#d7ccc8", 0, (0, 0.45, 0))], children=ch)
    if layer is not None:
        def lay(o):
            o["layer"] = layer
            for c in o.get("children", []): lay(c)
        lay(t)
    return t

objects = []
# player with camera
objects.append(obj("Player", (0, 0, 0), tag="Player", rotation=[0, 270, 0], comps=[
    {"type": "Player", "PlayerAnimator": ".", "MoverContent": "./Mover", "BurgerEatObject": ".", "HATS": [None, None, None],
     "CLOTHES": ["./Cloth0", "./Cloth0", "./Cloth0"], "PANTS": ["./Cloth0", "./Cloth0", "./Cloth0"], "SHOES": ["./Cloth0", "./Cloth0", "./Cloth0"]},
    {"type": "PlayerMove", "joystick": "/UI/Joystick", "Animator": ".", "CharacterObject": "./Character"},
    {"type": "PlayerAnimator", "Anim": []},
    {"type": "BurgerEatObject", "Hand": "./Hand", "IsPlayer": True},
    {"type": "SphereCollider", "isTrigger": True, "radius": 0.6, "center": [0, 0.6, 0]}],
    children=[obj("Character", comps=[shape((0.7, 1.7, 0.7), "#ffcc80", 2, (0, 0.85, 0))]),
              obj("Hand", (0.6, 1.0, 0)), obj("Mover"), obj("Cloth0"),
              obj("Main Camera", (0, 11, -8), tag="MainCamera", rotation=[50, 0, 0], comps=[{"type": "Camera", "fieldOfView": 50}])]))
objects.append(obj("Sun", rotation=[50, -30, 0], comps=[{"type": "Light", "lightType": 1, "color": [1, 0.96, 0.9], "intensity": 1.0}]))
objects.append(obj("Ground", (0, -0.1, 0), comps=[{"type": "NavMeshSurface", "size": [40, 0.2, 40]}, shape((40, 0.2, 40), "#d8c8a8")]))

# UI
hud = ui("HUD", [], children=[
    ui("MoneyText", [{"type": "Text", "text": "0", "raycastTarget": False}], pos=(-200, 600), size=(200, 60)),
    ui("CashText", [{"type": "Text", "text": "0", "raycastTarget": False}], pos=(200, 600), size=(200, 60)),
    ui("Hint", [{"type": "Text", "text": "", "raycastTarget": False}], pos=(0, 500), size=(600, 60)),
    ui("ButtonSet", [], children=[ui("ShopButton", [{"type": "Image"}, {"type": "Button"}], pos=(300, 300), size=(100, 100))], size=(720, 100)),
    ui("Max", [{"type": "Text", "text": "MAX", "raycastTarget": False}], active=False, pos=(0, 200), size=(200, 60)),
    ui("EventWait", [], children=[ui("IconHolder", [], children=[ui("Icon", [{"type": "Image", "raycastTarget": False}])]),
                                  ui("Bar", [{"type": "Image", "raycastTarget": False, "imageType": 3}])], active=False, pos=(0, 150), size=(100, 100)),
    ui("MakerPopup", [{"type": "Image"}], children=[ui("Close", [{"type": "Image"}, {"type": "Button", "onClick": [
        {"target": "/UI/HUD/MakerPopup", "operation": "SetActive", "argument": 0}]}], pos=(220, 120), size=(80, 80))],
       active=False, pos=(0, 200), size=(560, 320)),
])
face = ui("FaceEditor", [{"type": "Image", "color": "#000000c0"}, {"type": "CanvasGroup"}], active=False, size=(720, 1280), children=[
    ui(f"{side}{p}", [{"type": "Image"}, {"type": "Button"}], pos=((-250 if side == "Left" else 250), 300 - 150 * p), size=(90, 90))
    for p in range(3) for side in ("Left", "Right")] + [
    ui(f"Number{p}", [{"type": "Text", "text": "1", "raycastTarget": False}], pos=(0, 300 - 150 * p), size=(90, 90)) for p in range(3)] + [
    ui("EndButton", [{"type": "Image"}, {"type": "Button"}],
       pos=(0, -400), size=(300, 110), children=[ui("Label", [{"type": "Text", "text": "OK", "raycastTarget": False}], size=(300, 110))])])
joystick = obj("Joystick", comps=[rt((0, 0), (0, 0), (0, 0), (1, 1)), {"type": "Image", "color": "#00000000"},
                                   {"type": "PlayerJoystick", "bg": "./Joystick/Ring", "handle": "./Joystick/Ring/Knob"}],
               children=[obj("Ring", active=False, comps=[rt((0, 0), (180, 180)), {"type": "Image", "raycastTarget": False}],
                             children=[obj("Knob", comps=[rt((0, 0), (80, 80)), {"type": "Image", "raycastTarget": False}])])])
extra_hud = [
    ui("ShopAlert", [{"type": "Image", "raycastTarget": False}], active=False, pos=(300, 380), size=(30, 30)),
    ui("Alarm", [{"type": "CanvasGroup", "blocksRaycasts": False}], active=False, pos=(0, 100), size=(500, 80),
       children=[ui("AlarmText", [{"type": "Text", "raycastTarget": False}], size=(500, 80))]),
    ui("MoneyGet", [{"type": "UIParticleEmitter"}], pos=(-200, 600), size=(10, 10)),
    ui("CashGet", [{"type": "UIParticleEmitter"}], pos=(200, 600), size=(10, 10)),
    ui("FreeGift", [{"type": "Image"}], active=False, size=(560, 600), children=[
        ui("CloseButton", [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/UI/FreeGift", "operation": "SetActive", "argument": 0}]}], pos=(230, 250), size=(80, 80))]),
    ui("FreeMover", [{"type": "Image"}], active=False, size=(560, 600), children=[
        ui("CloseButton", [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/UI/FreeMover", "operation": "SetActive", "argument": 0}]}], pos=(230, 250), size=(80, 80))]),
] + [ui(f"Arrow{i}", [{"type": "Image", "raycastTarget": False}], active=False, pos=(0, -200 + 50 * i), size=(40, 40)) for i in range(3)]
objects.append(obj("UI", comps=[{"type": "Canvas", "renderMode": 0}], children=[joystick, hud] + extra_hud + [face]))
objects.append(obj("Audio", comps=[{"type": "AudioSource"}]))
objects.append(obj("Jukebox", comps=[{"type": "AudioSource", "loop": True}]))
objects.append(obj("RenderCams", comps=[{"type": "RT_CameraOnDemandRenderer", "rtCameras": []}]))
for i, tag in enumerate(["AdVehicle", "AdMoney", "AdCash"]):
    objects.append(obj(f"Ad{i}", (-20, 0, -55), tag=tag, active=False, comps=[box((1.5, 2, 1.5), (0, 1, 0)), shape((1, 1, 1), "#ff9800")]))
objects.append(obj("FlyCamera", (0, 12, -10), active=False, rotation=[50, 0, 0], comps=[{"type": "Camera", "fieldOfView": 50}]))
# The face editor's preview camera, on only while the editor is open.
objects.append(obj("FaceCamera", (0, 2, -3), comps=[{"type": "Camera", "enabled": False, "fieldOfView": 30}]))

# restaurant
objects.append(maker("Maker0", (-6, 0, -4)))
objects.append(maker("Maker1", (-6, 0, -9), active=False))
objects.append(counter("Counter0", (-6, 0, 4)))
objects.append(counter("Drive", (-12, 0, -12), active=False, slots=5))
objects.append(table("Table0", (5, 0, 6), 2))
objects.append(table("Table1", (5, 0, 11), 2))
objects.append(table("Table2", (5, 0, 1), 2))
objects.append(obj("TrashBox", (8, 0, -6), tag="TrashBox", comps=[{"type": "TrashBox", "TrashPoint": "./Point", "TrashArrow": "./Arrow"},
                                                                  box((2, 2, 2), (0, 1, 0)), shape((1.6, 1.2, 1.6), "#455a64")],
                   children=[obj("Point", (0, 1.2, 0)), obj("Arrow", (0, 3, 0), active=False, comps=[shape((0.4, 0.8, 0.4), "#f44336")])]))
objects.append(pile("GiveMoney", (-2, 0, 3), start=5, startMoney=100))
objects.append(obj("Decor0", (9, 0, 9), active=False, comps=[shape((1, 2, 1), "#9c27b0")]))
objects.append(obj("Decor1", (9, 0, 12), active=False, comps=[shape((1, 2, 1), "#9c27b0")]))
objects.append(obj("Focus", (2, 0, 2)))
# the upper floor: a slab at y 5, stairs both ways, and a table bought from up there
objects.append(obj("Floor2", active=False, layer=8, comps=[{"type": "NavMeshSurface", "size": [20, 0.2, 28], "center": [5, 4.9, 0]},
    shape((20, 0.2, 28), "#cfd8dc", 0, (5, 4.9, 0))], children=[
    obj("StairUp", (-2, 0, -10), layer=0, comps=[{"type": "FloorEventObject", "Pos": "/Floor2/UpArrival", "ToFloor": 2,
        "EventImage": "/UI/HUD/EventWait/IconHolder/Icon"}, shape((1, 0.02, 1), "#00bcd4")]),
    obj("UpArrival", (0, 5, -10)),
    obj("StairDown", (-4, 5, -10), layer=8, comps=[{"type": "FloorEventObject", "Pos": "/Floor2/DownArrival", "ToFloor": 1,
        "EventImage": "/UI/HUD/EventWait/IconHolder/Icon"}, shape((1, 0.02, 1), "#00bcd4")]),
    obj("DownArrival", (0, 0, -12))]))
objects.append(obj("Arrival2", (10, 5, 0)))
objects.append(table("Table3", (5, 5, 6), 2, floor=2, layer=8))
chain = [("Spot0", (1, 0, 3), 100, "/Table0", True, "/Spot1", None),
         ("Spot1", (1, 0, -2), 300, "/Maker1", True, "/Spot2", None),
         ("Spot2", (2, 0, 9), 400, "/Table1", True, "/Spot3", None),
         ("Spot3", (-1, 0, 8), 0, "/Decor0", False, "/Spot4", None),
         ("Spot4", (2, 0, 12), 600, "/Table2", True, "/Spot5", None),
         ("Spot5", (-1, 0, -6), 800, "/Floor2", True, "/Spot6", None),
         ("Spot6", (2, 5, 2), 900, "/Table3", True, "/Spot7", 8),
         ("Spot7", (-1, 0, 12), 1000, "/Decor1", True, None, None)]
for i, (n, p, cost, act, money, nxt, layer) in enumerate(chain):
    objects.append(spot(n, p, i, cost, active2=act, active3=nxt, money=money, tutorial=(i == 0), hint="", layer=layer))
points = [obj("Start0", (12, 0, -12)), obj("Start1", (12, 0, 12)), obj("Exit0", (14, 0, -14)), obj("Exit1", (14, 0, 14)),
          obj("Departure", (10, 0, 0)), obj("CarStart", (-14, 0, -14)), obj("CarEnd", (-14, 0, 14))]
objects += points
objects.append(obj("Customers", active=False, comps=[{"type": "CustomerManager", "CUSTOMER_PREFAB": "template:Customer", "Customer_Count": 4,
    "Customer_Car_Count": 0, "AI_ExitObjects": ["/Exit0", "/Exit1"], "AI_StartObjects": ["/Start0", "/Start1"],
    "Car_AI_Start_Pos": "/CarStart", "Car_AI_End_Pos": "/CarEnd"}]))
receipts = [{"prefab": "template:Bun", "kg": 0.2, "isGetted": True}, {"prefab": "template:Patty", "kg": 0.3, "isGetted": True},
            {"prefab": "template:Lettuce", "kg": 0.1, "isGetted": False, "pay_Sort": 1, "cost": 500}]
objects.append(obj("Managers", comps=[
    {"type": "GameManager", "AudioSource": "/Audio", "JukeBoxAudioSource": "/Jukebox",
     "BURGER_RT_LIST": [f"rt{i}" for i in range(6)], "PlayerObject": "/Player", "Player": "/Player", "PlayerCamera": "/Player/Main Camera",
     "BURGER_PREFAB": "template:Burger", "BURGER_BOTTOM_PREFAB": "template:Bun", "BURGER_TOP_PREFAB": "template:Bun",
     "BUYOBJECT_MONEYPREFAB": "template:BuyCoin", "BUYOBJECT_CASHPREFAB": "template:BuyGem", "TRASH_OBJECT": "template:Trash",
     "Receipts": receipts, "Inv_Hats": [{"isGetted": True}, {}, {}], "Inv_Clothes": [{"isGetted": True}, {}, {}],
     "Inv_Pants": [{"isGetted": True}, {}, {}], "Inv_Shoes": [{"isGetted": True}, {}, {}],
     "JukeBoxes": [{"name": "Song", "isGetted": True, "music": "song"}],
     "Upgrade_Gold_Costs": [100, 200], "Upgrade_Cash_Costs": [1, 2], "PartTimeJob_Gold_Costs": [100, 200], "PartTimeJob_Cash_Costs": [1, 2]},
    {"type": "StoreManager", "HamburgerMakers": ["/Maker0", "/Maker1"], "Cashiers": ["/Counter0"], "Tables": ["/Table0", "/Table1", "/Table2", "/Table3"],
     "BuyObjects": [f"/{c[0]}" for c in chain], "Floors": ["/Departure", "/Arrival2"], "FloorObjects": ["/Floor2"], "Drive_Cashier": "/Drive",
     "AdObjects": ["/Ad0", "/Ad1", "/Ad2"]},
    {"type": "UIManager", "Tutorial_Foucs": "/Focus", "Tutorial_GiveMoney": "/GiveMoney", "Tutorial_CustomerManager": "/Customers",
     "ButtonSet": "/UI/HUD/ButtonSet", "MaxObject": "/UI/HUD/Max", "Tutorial_Text": "/UI/HUD/Hint",
     "MoneyText": "/UI/HUD/MoneyText", "CashText": "/UI/HUD/CashText", "EventWait_Object": "/UI/HUD/EventWait",
     "EventWait_IconObject": "/UI/HUD/EventWait/IconHolder", "EventWait_Icon": "/UI/HUD/EventWait/IconHolder/Icon",
     "EventWait_Bar": "/UI/HUD/EventWait/Bar", "HamburgerChangeObject": "/UI/HUD/MakerPopup",
     "RCODR": "/RenderCams", "Shop_Alert": "/UI/ShopAlert", "AlarmObject": "/UI/Alarm", "AlarmText": "/UI/Alarm/AlarmText",
     "AlarmCG": "/UI/Alarm", "MoneyGet": "/UI/MoneyGet", "CashGet": "/UI/CashGet", "FreeC_Object": "/UI/FreeGift",
     "FreeMover_Object": "/UI/FreeMover", "Tutorial_Arrows": ["/UI/Arrow0", "/UI/Arrow1", "/UI/Arrow2"]},
    {"type": "FaceChangeManager", "GObject": "/UI/FaceEditor", "CG": "/UI/FaceEditor", "Camera": "/FaceCamera",
     "EndButton": "/UI/FaceEditor/EndButton", "NumberTexts": [f"/UI/FaceEditor/Number{p}" for p in range(3)],
     "ToRightButton": [f"/UI/FaceEditor/Right{p}" for p in range(3)], "ToLeftButton": [f"/UI/FaceEditor/Left{p}" for p in range(3)],
     "Hairs": ["/Player/Character"], "Jaws": ["/Player/Character"], "Eyes": ["/Player/Character"]},
    {"type": "CameraAlarmManager", "UIObject": "/UI", "CameraObject": "/FlyCamera"},
    {"type": "BuildingCameraManager", "MainCamera": "/Player/Main Camera", "Camera": "/FlyCamera", "FloorLayerNames": ["Floor2"]}]))

assets = [{"type": "RenderTexture", "name": f"rt{i}", "width": 64, "height": 64} for i in range(6)] + [
    {"type": "AudioClip", "name": "song", "duration": 1.0}]
scene = {"layers": {"8": "Floor2"}, "templates": ["templates/"], "assets": assets, "objects": objects}
write(out + "/restaurant_small.json", scene)
for n, t in templates.items():
    write(out + f"/templates/{n}.json", t)
