<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>No connection</source>
        <translation>इंटरनेट नहीं है</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Open downloads</source>
        <translation>डाउनलोड खोलें</translation>
    </message>
</context>
<context>
    <name>qv::Kit</name>
    <message>
        <source>Your sign-in has ended. Please sign in again.</source>
        <comment>error text</comment>
        <translation>आपका साइन-इन ख़त्म हो गया। फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <comment>error text</comment>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <comment>error text</comment>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>relative time</comment>
        <translation>अभी</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <comment>relative time, minutes</comment>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, two hours or more</comment>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, exactly one hour</comment>
        <translation>%1 घंटा पहले</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <comment>relative time, exactly one day</comment>
        <translation>1 दिन पहले</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <comment>relative time, two to six days</comment>
        <translation>%1 दिन पहले</translation>
    </message>
</context>
<context>
    <name>qv::CommentSafety</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 को ब्लॉक करें</translation>
    </message>
    <message>
        <source>Report to your coaching</source>
        <translation>अपनी कोचिंग को रिपोर्ट करें</translation>
    </message>
    <message>
        <source>What is wrong?</source>
        <translation>क्या गलत है?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>%1 को ब्लॉक करें?</translation>
    </message>
    <message>
        <source>You won&apos;t see each other&apos;s comments, chats or chat requests. Undo it in Me → Blocked students.</source>
        <translation>आप एक-दूसरे के कमेंट, चैट या चैट रिक्वेस्ट नहीं देखेंगे। मैं → ब्लॉक किए छात्र में वापस ले सकते हैं।</translation>
    </message>
    <message>
        <source>Reported. You won&apos;t see this comment again, and your coaching will look into it.</source>
        <translation>रिपोर्ट हो गया। यह कमेंट अब आपको नहीं दिखेगा, आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>%1 is blocked</source>
        <translation>%1 ब्लॉक हो गए</translation>
    </message>
    <message>
        <source>Blocked students</source>
        <translation>ब्लॉक किए छात्र</translation>
    </message>
    <message>
        <source>You have not blocked anyone.</source>
        <translation>आपने किसी को ब्लॉक नहीं किया है।</translation>
    </message>
    <message>
        <source>You don&apos;t see their comments or chats, and they don&apos;t see yours.</source>
        <translation>आपको उनके कमेंट या चैट नहीं दिखते, और उन्हें आपके नहीं।</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>कुछ गलत हो गया। फिर कोशिश करें।</translation>
    </message>
</context>
</TS>
